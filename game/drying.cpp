// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drying a fish into a vobla.
#include "drying.h"

namespace game {

Message StartDrying(GameState& s) {
    if (s.DryingOn) {
        return AlreadyDryingMessage;
    }
    const bool haveSalt = ToNumber(s.Salt, s.DecimalSeparator) >= DryingSalt;
    const bool haveFish = s.Fish >= 1;
    if (!haveSalt || !haveFish) {
        return NoSaltOrFishMessage;
    }
    // Both refusals return before this point, so a refused start takes neither salt nor fish.
    s.DryingOn = true;
    ToText(DryingSeconds, s.DecimalSeparator, s.DryCountdown);
    AddTo(s.Salt, -DryingSalt, s.DecimalSeparator);
    --s.Fish;
    return std::nullopt;
}

// Relies on being called only during a drying: DryingOn is not read here, and a countdown of 0
// would yield a vobla.
Message DryingTick(GameState& s) {
    // From 10, nine ticks bring the countdown to 1; the tenth skips the subtraction and delivers.
    if (ToNumber(s.DryCountdown, s.DecimalSeparator) > 1) {
        AddTo(s.DryCountdown, -1, s.DecimalSeparator);
        return std::nullopt;
    }
    AddTo(s.Vobla, 1, s.DecimalSeparator);
    s.DryingOn = false;
    ToText(0, s.DecimalSeparator, s.DryCountdown);
    return std::nullopt;
}

}  // namespace game
