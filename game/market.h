// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The market: buying worms and salt, selling fish and vobla, at fixed prices.
#pragma once

#include "state.h"

namespace game {

inline constexpr std::string_view NoMoneyForWormsMessage = "Маловато денег...";
// Refusal when ten more worms would not fit the 16-bit worm counter.
inline constexpr std::string_view TooManyWormsMessage = "Больше червей не унести...";
inline constexpr std::string_view NoFishToSellMessage = "Нечего продавать...";
inline constexpr std::string_view NoMoneyForSaltMessage = "А деньги?";
inline constexpr std::string_view NoVoblaToSellMessage = "Чего продавать собрался?";

// Most worms the counter holds.
inline constexpr int MaxWorms = 32767;

// Dollars that a purchase of worms costs.
inline constexpr int WormsPrice = 10;
// Worms that one purchase brings.
inline constexpr int WormsPerPurchase = 10;
// Dollars that a fish sells for.
inline constexpr int FishPrice = 5;
// Dollars that a purchase of salt costs.
inline constexpr int SaltPrice = 30;
// Kilograms of salt that one purchase brings.
inline constexpr int SaltPerPurchase = 1;
// Dollars that a vobla sells for.
inline constexpr int VoblaPrice = 15;

// Ten worms for 10 dollars.
Message BuyWorms(GameState& s);
// One fish for 5 dollars, judged on the shown count and on the real one.
Message SellFish(GameState& s);
// One kilogram of salt for 30 dollars.
Message BuySalt(GameState& s);
// One vobla for 15 dollars.
Message SellVobla(GameState& s);

}  // namespace game
