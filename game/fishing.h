// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fishing: going out, the 300 ms tick that shows a fish and takes a worm, catching, leaving.
#pragma once

#include "random.h"
#include "state.h"

namespace game {

inline constexpr std::string_view OutOfWormsMessage = "Черви кончились...";

// Sets out: the fishing timer runs, Command4 takes clicks, Command1 does not.
Message GoFishing(GameState& s);
// Comes back ashore; hides a catchable fish but leaves a decoy on screen.
Message LeaveFishing(GameState& s);
// One tick of Timer1: shows the drawn picture alone and takes a worm, or ends the trip.
Message FishingTick(GameState& s, Random& random);
// A click on catchable picture k (1 to 5) that is shown; any other k changes nothing.
Message CatchFish(GameState& s, int k);

}  // namespace game
