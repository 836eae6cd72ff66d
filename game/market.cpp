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
    if (!AtLeast(s, s.Budget, 10)) {
        return NoMoneyForWormsMessage;
    }
    if (s.Worms > MaxWorms - 10) {
        return TooManyWormsMessage;
    }
    s.Worms = static_cast<std::int16_t>(s.Worms + 10);
    AddTo(s.Budget, -10, s.DecimalSeparator);
    return std::nullopt;
}

Message SellFish(GameState& s) {
    // The shown count may lag a catch by one refresh; the real count keeps two quick sales
    // from selling a fish that is not there.
    if (!AtLeast(s, s.FishShown, 1) || s.Fish < 1) {
        return NoFishToSellMessage;
    }
    --s.Fish;
    AddTo(s.Budget, 5, s.DecimalSeparator);
    return std::nullopt;
}

Message BuySalt(GameState& s) {
    if (!AtLeast(s, s.Budget, 30)) {
        return NoMoneyForSaltMessage;
    }
    AddTo(s.Salt, 1, s.DecimalSeparator);
    AddTo(s.Budget, -30, s.DecimalSeparator);
    return std::nullopt;
}

Message SellVobla(GameState& s) {
    if (!AtLeast(s, s.Vobla, 1)) {
        return NoVoblaToSellMessage;
    }
    AddTo(s.Vobla, -1, s.DecimalSeparator);
    AddTo(s.Budget, 15, s.DecimalSeparator);
    return std::nullopt;
}

}  // namespace game
