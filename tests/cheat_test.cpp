// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat code in the cheat box.
#include <gtest/gtest.h>

#include <string>

#include "cheat.h"

namespace {

using namespace game;

// A default-built GameState, without StartGame, already holds the opening budget, box text and
// caption, and a check that finds other text in the box must leave all three alone.
TEST(Cheat, TheBoxOpensWithoutTheCode) {
    GameState s;
    EXPECT_EQ(CheatCode, "udochka7531");
    CheckCheatCode(s);
    EXPECT_EQ(s.Budget, "120");
    EXPECT_EQ(s.CheatBoxText, "cheat form");
    EXPECT_EQ(s.WindowCaption, DesignCaption);
}

TEST(Cheat, OnlyTheExactCodePays) {
    // Near misses: a stray space on either side, changed case, one character short, one too many,
    // and a lookalike letter. The last text is the one a payout leaves in the box. Trimming, case
    // folding or prefix matching would pay one of these.
    const char* texts[] = {"udochka7531 ",
                           " udochka7531",
                           "UDOCHKA7531",
                           "Udochka7531",
                           "udochka753",
                           "udochka75311",
                           "udоchka7531" /* Cyrillic о */,
                           "",
                           "cheater"};
    for (const char* text : texts) {
        GameState s;
        s.CheatBoxText = text;
        CheckCheatCode(s);
        EXPECT_EQ(s.Budget, "120") << text;
        EXPECT_EQ(s.CheatBoxText, text);
    }
}

TEST(Cheat, PaysAThousandDollars) {
    EXPECT_EQ(CheatReward, 1000);
}

TEST(Cheat, PaysOncePerEntryAndBrandsTheCaption) {
    GameState s;
    s.CheatBoxText = "udochka7531";
    EXPECT_EQ(CheckCheatCode(s), std::nullopt);
    EXPECT_EQ(s.Budget, std::to_string(120 + CheatReward));
    EXPECT_EQ(s.CheatBoxText, "cheater");
    // The prefix is counted in bytes: 3 + 5 * 2 + 3 for the word, plus one space, makes 17.
    EXPECT_EQ(s.WindowCaption.substr(0, 17), "!!!Читер!!! ");
    // Eleven copies of the word, 141 characters; Cyrillic letters take two bytes each.
    EXPECT_EQ(s.WindowCaption.size(), 141u + 11u * 5u);

    // The payout replaced the code with "cheater", so these calls find nothing to pay and the
    // budget stays at 1120.
    CheckCheatCode(s);
    CheckCheatCode(s);
    EXPECT_EQ(s.Budget, std::to_string(120 + CheatReward)) << "the box no longer holds the code";

    s.CheatBoxText = "udochka7531";
    CheckCheatCode(s);
    EXPECT_EQ(s.Budget, std::to_string(120 + 2 * CheatReward));
    // The second payout sets the caption anew; appending would make it longer than the constant.
    EXPECT_EQ(s.WindowCaption, CheaterCaption);
}

TEST(Cheat, BrandedCaptionIsTheWordThenTenSpacedCopies) {
    std::string expected = "!!!Читер!!!";
    for (int i = 0; i < 10; ++i) {
        expected += " !!!Читер!!! ";
    }
    EXPECT_EQ(CheaterCaption, expected);
}

TEST(Cheat, DesignCaptionHasItsSpaces) {
    const std::string caption(DesignCaption);
    const std::string head = "Клевуня";
    ASSERT_EQ(caption.substr(0, head.size()), head);
    // Offsets are bytes, so the head's size already allows for its two-byte letters; 62 spaces and
    // the hyphen make the 63.
    EXPECT_EQ(caption.substr(head.size(), 63), std::string(62, ' ') + "-");
    const std::string tail = "Плавничкову   (-:";
    EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
}

}  // namespace
