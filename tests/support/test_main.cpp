// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of every GoogleTest program that drives the game window: the offscreen
// application, then the test cases.
#include <gtest/gtest.h>

#include "offscreen.h"

int main(int argc, char** argv) {
    test_support::OffscreenApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
