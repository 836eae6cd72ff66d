// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fishing: the trip's state machine, its draws, and catching.
#include <gtest/gtest.h>

#include <array>

#include "fishing.h"

namespace {

using namespace game;

// Counts decoys as well as catchable fish; each shown flag adds one.
int ShownCount(const GameState& s) {
    int n = 0;
    for (bool shown : s.PictureShown) {
        n += shown;
    }
    return n;
}

GameState StartedGame() {
    GameState s;
    StartGame(s);
    return s;
}

TEST(Fishing, OpensAshoreWithFiftyWormsAndNothingShown) {
    GameState s = StartedGame();
    EXPECT_EQ(s.Fish, 0);
    EXPECT_EQ(s.Worms, 50);
    EXPECT_EQ(s.FishShown, "0");
    EXPECT_EQ(s.WormsShown, "50");
    EXPECT_FALSE(s.FishingOn);
    EXPECT_TRUE(s.GoFishingEnabled);
    EXPECT_FALSE(s.LeaveFishingEnabled);
    EXPECT_EQ(ShownCount(s), 0);
}

// A default-built Random repeats the same sequence, so one extra or missing draw in a tick would
// shift everything after it. Draws count pictures from 1 and PictureShown from 0: the first draw,
// 9, shows entry 8.
TEST(Fishing, FirstTwentyDrawsOfAFreshGameNeverChange) {
    const std::array<int, 20> expected = {9, 5,  4, 1, 3, 10, 7, 8, 5, 10,
                                          3, 10, 9, 8, 4, 8,  6, 8, 8, 4};
    GameState s = StartedGame();
    Random random;
    GoFishing(s);
    for (int i = 0; i < 20; ++i) {
        FishingTick(s, random);
        EXPECT_EQ(s.Draw, expected[i]) << "tick " << i + 1;
        EXPECT_TRUE(s.PictureShown[expected[i] - 1]);
        // The previous picture must go when a new one comes, but ticks 18 and 19 both draw 8, and
        // then the picture must still be up.
        EXPECT_EQ(ShownCount(s), 1);
    }
}

TEST(Fishing, EveryPictureComesUpAboutOneTickInTen) {
    constexpr int Ticks = 100000;
    std::array<int, PictureCount> seen{};
    GameState s = StartedGame();
    Random random;
    for (int i = 0; i < Ticks; ++i) {
        // Each tick uses a worm, so one is put back every time; otherwise the draws would stop
        // once the opening fifty were gone.
        s.Worms = 1;
        FishingTick(s, random);
        // These stop the test before a draw out of range could index outside the tally.
        ASSERT_GE(s.Draw, 1);
        ASSERT_LE(s.Draw, PictureCount);
        ++seen[s.Draw - 1];
    }
    // Binomial sd is about 95 ticks; 600 is over six of them.
    for (int k = 0; k < PictureCount; ++k) {
        EXPECT_NEAR(seen[k], Ticks / PictureCount, 600) << "picture " << k + 1;
    }
}

TEST(Fishing, FiftyWormTripShowsFiftyPicturesAndEndsOnTheFiftyFirstTick) {
    GameState s = StartedGame();
    Random random;
    EXPECT_EQ(GoFishing(s), std::nullopt);
    EXPECT_TRUE(s.FishingOn);
    EXPECT_FALSE(s.GoFishingEnabled);
    EXPECT_TRUE(s.LeaveFishingEnabled);
    // A tick that finds a worm takes it and shows a picture, so tick 50 still shows one while
    // leaving no worms. The shortage is reported only by the next tick.
    for (int tick = 1; tick <= 50; ++tick) {
        ASSERT_EQ(FishingTick(s, random), std::nullopt) << "tick " << tick;
        EXPECT_EQ(s.Worms, 50 - tick);
        EXPECT_EQ(ShownCount(s), 1);
    }
    // This tick hides the last picture and ends the trip without taking the worm count below zero.
    EXPECT_EQ(FishingTick(s, random), OutOfWormsMessage);
    EXPECT_EQ(s.Worms, 0);
    EXPECT_EQ(ShownCount(s), 0);
    EXPECT_FALSE(s.FishingOn);
    // Out of worms: the player must leave before going again.
    EXPECT_FALSE(s.GoFishingEnabled);
    EXPECT_TRUE(s.LeaveFishingEnabled);
    LeaveFishing(s);
    EXPECT_TRUE(s.GoFishingEnabled);
    EXPECT_FALSE(s.LeaveFishingEnabled);
}

TEST(Fishing, GoingWithoutWormsEndsOnTheFirstTick) {
    GameState s = StartedGame();
    s.Worms = 0;
    Random random;
    // Setting out does not check for worms; the first tick does, and ends the trip with the count
    // still at 0.
    GoFishing(s);
    EXPECT_EQ(FishingTick(s, random), OutOfWormsMessage);
    EXPECT_EQ(s.Worms, 0);
    EXPECT_EQ(ShownCount(s), 0);
    EXPECT_FALSE(s.FishingOn);
}

TEST(Fishing, LeavingHidesACatchableFishButNotADecoy) {
    for (int draw = 1; draw <= PictureCount; ++draw) {
        GameState s = StartedGame();
        GoFishing(s);
        // Shown directly instead of waiting for a draw, with a fresh game for each picture so that
        // a decoy left up cannot affect the next round.
        s.PictureShown[draw - 1] = true;
        LeaveFishing(s);
        // Pictures numbered up to CatchableCount are hidden on leaving, and those above it stay
        // up.
        EXPECT_EQ(s.PictureShown[draw - 1], draw > CatchableCount) << "picture " << draw;
        EXPECT_FALSE(s.FishingOn);
    }
}

TEST(Fishing, CatchCountsOnlyAShownCatchableFish) {
    GameState s = StartedGame();
    s.PictureShown[1] = true;  // label2
    // Catching looks at the picture's flag and not at the trip: GoFishing was never called here.
    // Picture 2 is entry 1 of PictureShown.
    CatchFish(s, 2);
    CatchFish(s, 2);
    EXPECT_EQ(s.Fish, 2) << "every click on a fish that stays up counts";
    CatchFish(s, 1);   // hidden
    // Unchecked, pictures 0 and 11 would reach entries -1 and 10, outside the array.
    CatchFish(s, 0);   // not a picture
    CatchFish(s, 6);   // a decoy index
    CatchFish(s, 11);  // out of range
    EXPECT_EQ(s.Fish, 2);
    EXPECT_EQ(s.FishShown, "0") << "the display follows only at the next refresh";
    RefreshCounters(s);
    EXPECT_EQ(s.FishShown, "2");
}

// The refresh is due exactly when a counter's text is not its value in plain digits.
TEST(Counters, BehindOnlyWhileATextDiffersFromItsCount) {
    struct Case {
        std::int64_t fish;
        const char* fishShown;
        std::int16_t worms;
        const char* wormsShown;
        bool behind;
    };
    // The comparison is of text, not of value: "050" and an empty text are behind although they
    // could be read as 50 and 0. Fifteen nines must appear as digits, without an exponent. In the
    // last case the fish agree and the worms alone are behind, so either counter is enough.
    for (const Case& c : {Case{0, "0", 50, "50", false}, Case{12, "12", 0, "0", false},
                          Case{999999999999999, "999999999999999", 7, "7", false},
                          Case{12, "1", 50, "50", true}, Case{0, "0", 50, "050", true},
                          Case{0, "", 50, "50", true}, Case{10, "10", 9, "10", true}}) {
        GameState s;
        s.Fish = c.fish;
        s.FishShown = c.fishShown;
        s.Worms = c.worms;
        s.WormsShown = c.wormsShown;
        EXPECT_EQ(CountersBehind(s), c.behind) << c.fish << " \"" << c.fishShown << "\"";
        // One refresh must bring both texts level, and must leave texts that already agree as they
        // are.
        RefreshCounters(s);
        EXPECT_FALSE(CountersBehind(s));
    }
}

}  // namespace
