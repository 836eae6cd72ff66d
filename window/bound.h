// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls that show the record: each holds its control, what it shows now, and how to
// show a new value, so that putting an unchanged record on screen costs one comparison each.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "layout.h"
#include "state.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace window {

class PictureWidget;

// A label showing a text field of the record.
struct BoundLabel {
    QLabel* label;
    TextField field;
    std::string shown;

    void show(const game::GameState& s);
};

// The ten fish, each following its flag of PictureShown. One binding for all ten, so that a
// record whose fish did not change costs one comparison.
struct BoundFish {
    std::array<PictureWidget*, game::PictureCount> pictures{};
    std::array<bool, game::PictureCount> shown{};

    void show(const game::GameState& s);
};

// A button that accepts clicks while its flag is set.
struct BoundButton {
    QWidget* button;
    Flag flag;
    bool shown;

    void show(const game::GameState& s);
};

// The window's title showing a text field.
struct BoundCaption {
    QWidget* window;
    TextField field;
    std::string shown;

    void show(const game::GameState& s);
};

// The cheat box: the record takes every edit, and a rule's rewrite goes back into the box.
struct BoundBox {
    QLineEdit* box;
    TextField field;
    std::string shown;

    // Takes the text the player typed or pasted, which the box already shows.
    void edited(game::GameState& s, const QString& text);
    void show(const game::GameState& s);
};

// A timer that runs while its flag is set; the timer is its own record of whether it runs,
// since starting a running timer would restart its period.
struct BoundTimer {
    QTimer* timer;
    Flag flag;

    void show(const game::GameState& s) const;
};

}  // namespace window
