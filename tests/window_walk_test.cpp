// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random walks over the real window: clicks anywhere, typing and pasting into the
// cheat box, editing keys, timer ticks, and the message boxes they open answered after steps
// of their own behind them; after every step each bound label, the two fishing buttons, the
// fish pictures, the cheat box, the caption and the timers follow the record.
//
// A failure names its seed. KLEVUNYA_WALK_SEED=S (and KLEVUNYA_WALK_STEPS=N) walks one more
// seed of one's choice in WindowWalk.ChosenSeed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game_window.h"
#include "window_walk.h"

namespace {

using test_support::SeededChoices;
using test_support::WindowWalk;

// Fewer and shorter walks where a build asks for them (Windows, under Wine).
#ifndef KLEVUNYA_WALK_SEED_COUNT
#define KLEVUNYA_WALK_SEED_COUNT 24
#endif
#ifndef KLEVUNYA_WALK_LENGTH
#define KLEVUNYA_WALK_LENGTH 300
#endif
constexpr int Seeds = KLEVUNYA_WALK_SEED_COUNT;
constexpr int StepsPerWalk = KLEVUNYA_WALK_LENGTH;

// Walks one seed on a fresh window; the failure, if any, names the seed.
WindowWalk::Counts Walk(std::uint64_t seed, int steps) {
    // Each walk closes its own window; the quit that closing the last one posts would end a
    // later box's loop.
    QApplication::setQuitOnLastWindowClosed(false);
    window::GameWindow gameWindow;
    gameWindow.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&gameWindow));
    SeededChoices choices(seed);
    WindowWalk walk(gameWindow, choices);
    const std::optional<std::string> failure = walk.Run(steps);
    EXPECT_FALSE(failure.has_value())
        << "seed " << seed << " (again with KLEVUNYA_WALK_SEED=" << seed
        << " KLEVUNYA_WALK_STEPS=" << steps << " window_walk_tests"
        << " --gtest_filter=WindowWalk.ChosenSeed): " << failure.value_or("");
    return walk.counts();
}

class WindowWalkTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowWalkTest, ScreenFollowsTheRecord) {
    const WindowWalk::Counts counts = Walk(static_cast<std::uint64_t>(GetParam()), StepsPerWalk);
    EXPECT_GE(counts.steps, StepsPerWalk);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowWalkTest, ::testing::Range(1, Seeds + 1));

// The walks are worth their time only if they reach what they are meant to check.
TEST(WindowWalk, ReachesNestedBoxesCatchesAndTheCheatCode) {
    WindowWalk::Counts total;
    for (int seed = 1; seed <= 6; ++seed) {
        const WindowWalk::Counts counts = Walk(static_cast<std::uint64_t>(seed), StepsPerWalk);
        total.boxes += counts.boxes;
        total.deepestBox = std::max(total.deepestBox, counts.deepestBox);
        total.cheatRewrites += counts.cheatRewrites;
        total.catches += counts.catches;
    }
    EXPECT_GE(total.boxes, 20);
    EXPECT_GE(total.deepestBox, 2) << "no box opened behind another";
    EXPECT_GE(total.cheatRewrites, 3);
    EXPECT_GE(total.catches, 10);
}

TEST(WindowWalk, ChosenSeed) {
    const char* seed = std::getenv("KLEVUNYA_WALK_SEED");
    if (seed == nullptr || *seed == '\0') {
        GTEST_SKIP() << "set KLEVUNYA_WALK_SEED to walk a seed of one's choice";
    }
    const char* steps = std::getenv("KLEVUNYA_WALK_STEPS");
    Walk(std::strtoull(seed, nullptr, 0),
         steps != nullptr && *steps != '\0' ? std::atoi(steps) : StepsPerWalk);
}

}  // namespace
