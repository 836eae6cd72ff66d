// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window: builds its controls from the layout tables, turns every click and
// tick into the operation its row names, and puts the record on screen through the tables'
// bindings.
#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bound.h"
#include "layout.h"
#include "random.h"
#include "state.h"

namespace window {

// How a message box waits for its answer.
enum class BoxWait : std::uint8_t {
    // In a nested event loop (exec()): showing the box returns once it is answered.
    NestedLoop,
    // Shown application-modal, showing it returns at once; for event loops that cannot nest,
    // such as the browser's.
    Modeless,
};

// The way of this build: the browser edition's build sets KLEVUNYA_BOXES_WITHOUT_NESTED_LOOP.
#ifdef KLEVUNYA_BOXES_WITHOUT_NESTED_LOOP
inline constexpr BoxWait DefaultBoxWait = BoxWait::Modeless;
#else
inline constexpr BoxWait DefaultBoxWait = BoxWait::NestedLoop;
#endif

class GameWindow : public QWidget {
    Q_OBJECT
  public:
    // Quantity texts are written with `decimalSeparator`, by default the user's, when it reads
    // back safely (game::QuantitySeparator), else with a point.
    explicit GameWindow(const QString& decimalSeparator = QLocale::system().decimalPoint(),
                        QWidget* parent = nullptr);

    // The record of the game, read-only.
    const game::GameState& state() const { return state_; }
    // How the boxes opened from now on wait for their answer.
    void setBoxWait(BoxWait wait) { boxWait_ = wait; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls();
    void stackControls();
    void chainFocus();
    // Notes `control` as the next row of its kind, for the stacking and the Tab order.
    void place(ControlKind kind, QWidget* control);
    QWidget* widget(ControlRef ref) const;

    // Makes `signal` of `sender` run `action` on the record, when `due` says the record needs it.
    template <typename Sender, typename Signal>
    void connectAction(Sender* sender, Signal signal, const Action& action, Due due = nullptr);
    // Runs one operation on the record, puts the record on screen, then shows its message.
    template <typename Operation>
    void handle(Operation operation);
    // Copies onto the controls whatever changed since the last time.
    void render();
    void showMessage(std::string_view text);

    game::GameState state_;
    game::Random random_;

    // The controls that show the record, in the order render() updates them.
    std::vector<BoundLabel> labels_;
    BoundFish fish_;
    std::vector<BoundButton> buttons_;
    BoundCaption caption_;
    BoundBox box_;
    std::vector<BoundTimer> timers_;

    // Every control of the tables, by kind and then row.
    std::array<std::vector<QWidget*>, ControlKindCount> controls_;
    BoxWait boxWait_ = DefaultBoxWait;
};

}  // namespace window
