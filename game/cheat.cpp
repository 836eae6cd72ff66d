// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat code: 1000 dollars and a branded caption.
#include "cheat.h"

namespace game {

const std::string_view CheaterCaption =
    "!!!Читер!!!"
    " !!!Читер!!!  !!!Читер!!!  !!!Читер!!!  !!!Читер!!!  !!!Читер!!! "
    " !!!Читер!!!  !!!Читер!!!  !!!Читер!!!  !!!Читер!!!  !!!Читер!!! ";

Message CheckCheatCode(GameState& s) {
    if (!CheatCodeEntered(s)) {
        return std::nullopt;
    }
    AddTo(s.Budget, CheatReward, s.DecimalSeparator);
    s.CheatBoxText = CheaterBoxText;
    s.WindowCaption = CheaterCaption;
    return std::nullopt;
}

bool CheatCodeEntered(const GameState& s) {
    // Sizes differ for almost any box text, so even a huge paste costs nothing here.
    return s.CheatBoxText == CheatCode;
}

}  // namespace game
