// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fishing trips: the tick, the catch, going out and coming back.
#include "fishing.h"

namespace game {

Message GoFishing(GameState& s) {
    s.FishingOn = true;
    s.LeaveFishingEnabled = true;
    s.GoFishingEnabled = false;
    return std::nullopt;
}

Message LeaveFishing(GameState& s) {
    s.FishingOn = false;
    s.GoFishingEnabled = true;
    s.LeaveFishingEnabled = false;
    // Decoys stay up until the next trip's first tick replaces them.
    for (int i = 0; i < CatchableCount; ++i) {
        s.PictureShown[i] = false;
    }
    return std::nullopt;
}

Message FishingTick(GameState& s, Random& random) {
    s.Draw = static_cast<int>(random.Next() * PictureCount) + 1;
    for (int i = 0; i < PictureCount; ++i) {
        s.PictureShown[i] = (i + 1 == s.Draw);
    }
    if (s.Worms > 0) {
        --s.Worms;
        return std::nullopt;
    }
    // The drawn picture never reaches the screen: the trip ends on this tick.
    s.Worms = 0;
    s.PictureShown.fill(false);
    s.FishingOn = false;
    return OutOfWormsMessage;
}

Message CatchFish(GameState& s, int k) {
    if (k < 1 || k > CatchableCount || !s.PictureShown[k - 1]) {
        return std::nullopt;
    }
    ++s.Fish;
    return std::nullopt;
}

}  // namespace game
