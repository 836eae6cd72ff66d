// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Follows every operation the live window runs with the rules walk model, and holds the window's
// record and screen against the model before and after each one.
#pragma once

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_window.h"
#include "rules_walk.h"
#include "screen_check.h"

class QTimer;

namespace soak {

// What differs between two records, field by field; nothing when they are equal.
std::optional<std::string> RecordDifference(const game::GameState& live,
                                            const game::GameState& model);

class LiveModel : public QObject {
  public:
    // `onFailure` gets the first broken invariant or difference, with the recent operations.
    LiveModel(window::GameWindow& window, std::function<void(const std::string&)> onFailure);

    // Holds the live record and the screen against the model; `when` names the moment.
    void Check(std::string_view when);

    // Outcomes of the operations seen so far, keyed as the walk model counts them.
    const walk::Coverage& coverage() const { return coverage_; }
    std::int64_t operations() const { return operations_; }
    // The last operations, oldest first, one a line.
    std::string Recent() const;
    // The controls that show the record, found by name.
    const test_support::ScreenCheck& screen() const { return screen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Plays one operation on the model. An operation about to run is checked first; one that
    // has already run (it opens no box, so nothing else ran in between) is checked after.
    void Play(const walk::Op& op, bool alreadyRun);
    void Fail(const std::string& what);

    window::GameWindow& window_;
    std::function<void(const std::string&)> onFailure_;
    walk::Coverage coverage_;
    walk::Walker model_;
    std::int64_t operations_ = 0;
    std::deque<std::string> recent_;
    bool failed_ = false;
    test_support::ScreenCheck screen_;
    std::vector<std::pair<QTimer*, walk::OpKind>> timers_;
};

}  // namespace soak
