// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving the real game window from tests: finding controls, firing timers,
// answering message boxes.
#pragma once

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "controls.h"
#include "game_window.h"

namespace window_test {

// A control of the window by its name; fails the test when there is none.
template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
    T* found = test_support::FindControl<T>(window, name);
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// Delivers one tick of a timer, as if its period had passed.
void Fire(QTimer* timer);

using test_support::BoxAnswerer;
using test_support::SeenBox;

// A fresh window, shown, for each test.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window with a given decimal separator instead of the default one.
    void Rebuild(const QString& separator);

    window::GameWindow& w() { return *window_; }
    const game::GameState& s() const { return window_->state(); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(*window_, name); }
    QLabel* Label(const char* name) { return Find<QLabel>(*window_, name); }
    QTimer* Timer(const char* name) { return Find<QTimer>(*window_, name); }
    QWidget* Control(const char* name) { return Find<QWidget>(*window_, name); }
    QWidget* Picture(int index);  // 1 to 10, in draw order

    // Clicks a control directly, without running the event loop in between.
    void Click(QWidget* control, QPoint at = {});
    // Goes fishing and fires Timer1 until the picture of index `wanted` is up.
    void FishUntilShown(int wanted);
    // Catches one fish and refreshes the counters.
    void CatchOneFish();

  private:
    // Fails the test at once, naming its text, when a box opens with no BoxAnswerer alive,
    // and closes it: nobody would answer it, and the test would hang.
    void refuseUnexpectedBoxes();

    std::unique_ptr<window::GameWindow> window_;
    QTimer unexpectedBoxes_;
};

}  // namespace window_test
