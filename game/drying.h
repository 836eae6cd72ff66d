// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drying: one fish and 0.1 kg of salt become a vobla after a ten-second countdown.
#pragma once

#include "state.h"

namespace game {

inline constexpr std::string_view AlreadyDryingMessage = "Уже идёт засушка воблы";
inline constexpr std::string_view NoSaltOrFishMessage = "Нет соли или нет рыб";

// Seconds that a drying takes: the countdown starts there and the vobla comes at 0.
inline constexpr int DryingSeconds = 10;
// Kilograms of salt that a drying takes, with one fish.
inline constexpr double DryingSalt = 0.1;

// Starts a drying when none is under way and there is salt and a fish.
Message StartDrying(GameState& s);
// One tick of Timer3: counts down, and at the end delivers the vobla.
Message DryingTick(GameState& s);

}  // namespace game
