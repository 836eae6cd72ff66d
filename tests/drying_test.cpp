// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drying: the countdown, its refusals, and what one kilogram of salt yields.
#include <gtest/gtest.h>

#include <string>

#include "drying.h"

namespace {

using namespace game;

std::string Kilograms(double x) {
    return ToText(x, ".");
}

// StartGame runs first so that its opening values cannot replace the salt and fish given here.
// Fish is set without a refresh, so FishShown keeps its opening text.
GameState ReadyToDry(const std::string& salt, int fish) {
    GameState s;
    StartGame(s);
    s.Salt = salt;
    s.Fish = fish;
    return s;
}

// The drying's numbers as the game has them; the other cases go by the names.
TEST(Drying, TakesTenSecondsAndATenthOfAKilogram) {
    EXPECT_EQ(DryingSeconds, 10);
    EXPECT_EQ(DryingSalt, 0.1);
}

TEST(Drying, CountsDownItsSecondsAndDeliversOneVobla) {
    // Exactly one drying's worth of both, so the limits themselves must be accepted. Salt and fish
    // are taken at the start, the vobla comes only at the end.
    GameState s = ReadyToDry(Kilograms(DryingSalt), 1);
    EXPECT_EQ(StartDrying(s), std::nullopt);
    EXPECT_TRUE(s.DryingOn);
    EXPECT_EQ(s.DryCountdown, std::to_string(DryingSeconds));
    EXPECT_EQ(s.Salt, "0");
    EXPECT_EQ(s.Fish, 0);
    // The start shows 10, nine ticks show 9 down to 1, and the tenth, after the loop, delivers.
    for (int left = DryingSeconds - 1; left >= 1; --left) {
        EXPECT_EQ(DryingTick(s), std::nullopt);
        EXPECT_EQ(s.DryCountdown, std::to_string(left));
        EXPECT_EQ(s.Vobla, "0");
        EXPECT_TRUE(s.DryingOn);
    }
    EXPECT_EQ(DryingTick(s), std::nullopt);
    EXPECT_EQ(s.Vobla, "1");
    EXPECT_EQ(s.DryCountdown, "0");
    EXPECT_FALSE(s.DryingOn);
    EXPECT_EQ(s.Budget, "120") << "drying never touches money";
}

TEST(Drying, Refusals) {
    struct Case {
        std::string salt;
        int fish;
        bool alreadyDrying;
        Message message;
    };
    // Too little salt and no fish share one message. The last case has plenty of both, so only the
    // running drying can refuse it.
    const Case cases[] = {
        {"0", 5, false, NoSaltOrFishMessage},
        {"2", 0, false, NoSaltOrFishMessage},
        {"0", 0, false, NoSaltOrFishMessage},
        {Kilograms(DryingSalt - 0.01), 3, false, NoSaltOrFishMessage},
        {"5", 5, true, AlreadyDryingMessage},
    };
    for (const Case& c : cases) {
        GameState s = ReadyToDry(c.salt, c.fish);
        s.DryingOn = c.alreadyDrying;
        // A countdown of 4 would show a wrongful restart, which would set it back to 10.
        s.DryCountdown = c.alreadyDrying ? "4" : "0";
        EXPECT_EQ(StartDrying(s), c.message) << c.salt << " kg, " << c.fish << " fish";
        EXPECT_EQ(s.Salt, c.salt);
        EXPECT_EQ(s.Fish, c.fish);
        EXPECT_EQ(s.DryCountdown, c.alreadyDrying ? "4" : "0");
    }
}

TEST(Drying, JudgesTheRealCatchNotItsDisplay) {
    GameState s = ReadyToDry("1", 1);
    s.FishShown = "0";
    EXPECT_EQ(StartDrying(s), std::nullopt);
}

TEST(Drying, OneKilogramOfSaltGivesExactlyTenVobla) {
    for (const char* separator : {".", ","}) {
        // Twenty fish for ten dryings, so it is the salt that runs out.
        GameState s = ReadyToDry("1", 20);
        s.DecimalSeparator = separator;
        int dryings = 0;
        // Salt is kept as text and rewritten by each drying. In plain doubles, taking 0.1 from 1
        // ten times leaves about 1.4e-16, yet the text must end as exactly "0" and pay for no
        // eleventh drying.
        while (StartDrying(s) == std::nullopt) {
            ++dryings;
            // StartDrying refuses while a drying runs, so each must finish or the outer loop would
            // end early.
            while (s.DryingOn) {
                DryingTick(s);
            }
            ASSERT_LE(dryings, 11);
        }
        EXPECT_EQ(dryings, 10) << separator;
        EXPECT_EQ(s.Salt, "0");
        EXPECT_EQ(s.Vobla, "10");
        EXPECT_EQ(s.Fish, 10);
    }
}

}  // namespace
