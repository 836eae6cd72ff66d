// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat code watched in the cheat box.
#pragma once

#include "cheat_code.h"
#include "state.h"

namespace game {

// The code chosen at build time.
inline constexpr std::string_view CheatCode = KLEVUNYA_CHEAT_CODE;
// What the cheat box shows once the code has paid.
inline constexpr std::string_view CheaterBoxText = "cheater";

// The build's checks of the code against the game's own texts: the game writes both into the
// cheat box, so either code would pay without being typed.
static_assert(CheatCode != CheatBoxOpeningText,
              "CheatCode must differ from the cheat box's opening text, CheatBoxOpeningText in "
              "game/state.h: the game would pay as soon as it opens.");
static_assert(CheatCode != CheaterBoxText,
              "CheatCode must differ from what the cheat box shows after paying, CheaterBoxText "
              "in game/cheat.h: the game would pay again every millisecond. (CMake's -D drops "
              "trailing spaces, so a code given as that text and a space arrives as the text.)");
// Dollars that the cheat code pays each time it is entered.
inline constexpr int CheatReward = 1000;
// "!!!Читер!!!" and ten copies of " !!!Читер!!! ".
extern const std::string_view CheaterCaption;

// One tick of Timer4: pays 1000 dollars and brands the player when the box holds the code.
Message CheckCheatCode(GameState& s);
// Whether CheckCheatCode would change anything: whether the box holds the code.
bool CheatCodeEntered(const GameState& s);

}  // namespace game
