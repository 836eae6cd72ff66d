// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random walk over the real game window: clicks, keys, pastes and timer ticks through the
// window system, with the message boxes they open answered after steps of their own, and the
// screen held against the record after every step.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game_window.h"
#include "random.h"
#include "screen_check.h"
#include "site_catcher.h"

class QMessageBox;

namespace test_support {

// Where a walk takes its choices from: a seeded generator, or a fuzzer's bytes.
class Choices {
  public:
    virtual ~Choices() = default;
    // A choice in [0, bound); `bound` is at least 1.
    virtual unsigned Pick(unsigned bound) = 0;
    // Whether the source has run dry; the walk then stops, answering the boxes still open.
    virtual bool Exhausted() const { return false; }
};

// Choices from a seed, the same on every run of the same build.
class SeededChoices : public Choices {
  public:
    explicit SeededChoices(std::uint64_t seed) : random_(seed) {}
    unsigned Pick(unsigned bound) override;

  private:
    game::Random random_;
};

class WindowWalk {
  public:
    // `window` must be shown. The walk widens it so that every control is in view, and takes
    // over its time: from then on a timer ticks only when the walk fires it, and only while it
    // runs, so that a walk depends on its choices alone.
    WindowWalk(window::GameWindow& window, Choices& choices);

    // Plays up to `steps` steps, each to its end with every box it opened answered. Returns the
    // first broken invariant with the steps that led to it, or nothing.
    std::optional<std::string> Run(int steps);

    // Counts of what the walk did, to show that a walk reaches what it is meant to.
    struct Counts {
        int steps = 0;
        int boxes = 0;
        int deepestBox = 0;
        int cheatRewrites = 0;
        int catches = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    // One step `depth` boxes deep: a random action, or a timer tick alone.
    void Step(int depth, bool tickOnly = false);
    void Act(int depth);
    void Answer(QMessageBox& box, int depth);
    void Check(const std::string& after);
    void Fail(const std::string& what);
    void Note(std::string step);

    void ClickSomewhere();
    void Click(QWidget* control);
    void Key(Qt::Key key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    void FocusBox();
    QString Piece();
    void Tick();

    window::GameWindow& window_;
    Choices& choices_;
    SiteCatcher sites_;
    // The controls that show the record, the fish pictures, the cheat box and the timers
    // among them.
    ScreenCheck screen_;
    // Every named control a click may aim at, and the buttons.
    std::vector<QWidget*> targets_;
    std::vector<QWidget*> buttons_;
    // The boxes being answered, outermost first.
    std::vector<QMessageBox*> open_;
    std::deque<std::string> recent_;
    int depth_ = 0;
    std::optional<std::string> failure_;
    Counts counts_;
};

}  // namespace test_support
