// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what the real game must show, from the window code set up on the test side: the
// opening, and the window after a drying has begun with a given decimal separator. The real
// binary's screen is held against these pictures.
// Usage: klevunya_reference_look OPENING.png DRYING.png SEPARATOR
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>

#include "controls.h"
#include "game_window.h"
#include "offscreen.h"

namespace {

// The window's own client area as the window system shows it, once it is on screen.
bool Shoot(window::GameWindow& window, const char* path) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window never showed\n");
        return false;
    }
    return window.grab().toImage().save(QString::fromLocal8Bit(path));
}

// Plays to the start of a drying: a fish caught on the trip, the trip left, salt bought.
bool StartADrying(window::GameWindow& window) {
    using test_support::ClickControl;
    using test_support::FindControl;
    ClickControl(window, "Command1");
    auto* fishingTimer = FindControl<QTimer>(window, "Timer1");
    for (int tick = 0; tick < 200 && window.state().Fish == 0; ++tick) {
        test_support::FireTimer(fishingTimer);
        for (std::size_t i = 0; i < game::CatchableCount; ++i) {
            if (window.state().PictureShown[i]) {
                // The catchable fish are label1 to label5.
                const std::string name = "label" + std::to_string(i + 1);
                ClickControl(FindControl(window, name));
            }
        }
    }
    ClickControl(window, "Command4");
    ClickControl(window, "Command6");
    ClickControl(window, "Command5");
    return window.state().DryingOn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OPENING.png DRYING.png SEPARATOR\n", argv[0]);
        return 2;
    }
    test_support::OffscreenApplication application(argc, argv);
    window::GameWindow opening;
    if (!Shoot(opening, argv[1])) {
        return 1;
    }
    opening.hide();
    window::GameWindow drying(QString::fromUtf8(argv[3]));
    if (!StartADrying(drying)) {
        std::fprintf(stderr, "no drying started\n");
        return 1;
    }
    // The countdown ticks on its own; only the salt is compared, which a drying sets once.
    return Shoot(drying, argv[2]) ? 0 : 1;
}
