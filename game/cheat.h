// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat code watched in the cheat box.
#pragma once

#include "state.h"

namespace game {

// The code chosen at build time.
extern const std::string_view CheatCode;
inline constexpr std::string_view CheaterBoxText = "cheater";
// Dollars that the cheat code pays each time it is entered.
inline constexpr int CheatReward = 1000;
// "!!!Читер!!!" and ten copies of " !!!Читер!!! ".
extern const std::string_view CheaterCaption;

// One tick of Timer4: pays 1000 dollars and brands the player when the box holds the code.
Message CheckCheatCode(GameState& s);
// Whether CheckCheatCode would change anything: whether the box holds the code.
bool CheatCodeEntered(const GameState& s);

}  // namespace game
