// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holding what the game window shows against its record, with the bindings of the record to
// the controls written out on the test side.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace test_support {

// A text for a failure message, quoted, and cut short with its length when it is long.
std::string Excerpt(std::string_view text);

// The controls that show the record, found once by name when it is made.
class ScreenCheck {
  public:
    // `window` must outlive the check.
    explicit ScreenCheck(const window::GameWindow& window);

    // The first control the check looks for and did not find, or nothing.
    const std::optional<std::string>& missing() const { return missing_; }

    // What the screen shows that the record does not say, or nothing. The fish pictures count
    // as shown when they would show with the window; Timer2 and Timer4 must always run.
    std::optional<std::string> Difference() const;

    // The fish pictures in draw order: pictures()[i] shows while PictureShown[i] is set.
    const std::vector<QWidget*>& pictures() const { return pictures_; }
    // Timer1 to Timer4.
    const std::vector<QTimer*>& timers() const { return timers_; }
    // The cheat box.
    QLineEdit* box() const { return box_; }

  private:
    const window::GameWindow& window_;
    std::optional<std::string> missing_;
    std::vector<std::pair<QLabel*, std::string game::GameState::*>> labels_;
    std::vector<QWidget*> pictures_;
    std::vector<QTimer*> timers_;
    QPushButton* goFishing_ = nullptr;
    QPushButton* leaveFishing_ = nullptr;
    QLineEdit* box_ = nullptr;
};

}  // namespace test_support
