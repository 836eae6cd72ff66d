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
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "layout.h"
#include "random.h"
#include "state.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace window {

class LineWidget;
class PictureWidget;
class WrapButton;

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
    // A control that shows one field of the record, and how; `shown_` holds what it shows.
    struct Binding {
        enum class Kind : std::uint8_t { Text, Pictures, Enabled, Caption, Box, Timer };
        Kind kind;
        // The window itself for the caption; none for the pictures, which are fish_, each
        // following its flag of PictureShown.
        QObject* control = nullptr;
        TextField text = nullptr;    // Text, Caption, Box
        Flag flag = nullptr;         // Enabled, Timer
        Counter rewrites = nullptr;  // Box
    };

    void buildControls();
    void bindControls();
    void stackControls();
    void chainFocus();
    void connectEvents();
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
    // The record as it was last put on screen: kept up to date in the bound fields only, so
    // that putting an unchanged record on screen costs one comparison a binding.
    game::GameState shown_;
    std::vector<Binding> bindings_;

    // The controls, each at its row of its table.
    std::array<WrapButton*, ButtonCount> buttons_{};
    std::array<QLabel*, LabelCount> labels_{};
    std::array<PictureWidget*, game::PictureCount> fish_{};
    PictureWidget* background_ = nullptr;
    std::array<LineWidget*, LineCount> lines_{};
    QLineEdit* cheatBox_ = nullptr;
    std::array<QTimer*, TimerCount> timers_{};
    BoxWait boxWait_ = DefaultBoxWait;
};

}  // namespace window
