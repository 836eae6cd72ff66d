// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Buying worms and salt, selling fish and vobla.
#include "market.h"

namespace game {

namespace {

bool AtLeast(const GameState& s, const std::string& quantity, double amount) {
    return ToNumber(quantity, s.DecimalSeparator) >= amount;
}

}  // namespace

Message BuyWorms(GameState& s) {
    if (!AtLeast(s, s.Budget, WormsPrice)) {
        return NoMoneyForWormsMessage;
    }
    if (s.Worms > MaxWorms - WormsPerPurchase) {
        return TooManyWormsMessage;
    }
    s.Worms = static_cast<std::int16_t>(s.Worms + WormsPerPurchase);
    AddTo(s.Budget, -WormsPrice, s.DecimalSeparator);
    return std::nullopt;
}

Message SellFish(GameState& s) {
    // The shown count may lag a catch by one refresh; the real count keeps two quick sales
    // from selling a fish that is not there.
    if (!AtLeast(s, s.FishShown, 1) || s.Fish < 1) {
        return NoFishToSellMessage;
    }
    --s.Fish;
    AddTo(s.Budget, FishPrice, s.DecimalSeparator);
    return std::nullopt;
}

Message BuySalt(GameState& s) {
    if (!AtLeast(s, s.Budget, SaltPrice)) {
        return NoMoneyForSaltMessage;
    }
    AddTo(s.Salt, SaltPerPurchase, s.DecimalSeparator);
    AddTo(s.Budget, -SaltPrice, s.DecimalSeparator);
    return std::nullopt;
}

Message SellVobla(GameState& s) {
    if (!AtLeast(s, s.Vobla, 1)) {
        return NoVoblaToSellMessage;
    }
    AddTo(s.Vobla, -1, s.DecimalSeparator);
    AddTo(s.Budget, VoblaPrice, s.DecimalSeparator);
    return std::nullopt;
}

}  // namespace game
