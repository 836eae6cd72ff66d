// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window: builds its controls from the layout tables and turns every click
// and tick into one game operation.
#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"
#include "random.h"
#include "state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace window {

class PictureWidget;

class GameWindow : public QWidget {
    Q_OBJECT
  public:
    // `decimalSeparator` is the one quantity texts are written with; by default the user's.
    explicit GameWindow(const QString& decimalSeparator = QLocale::system().decimalPoint(),
                        QWidget* parent = nullptr);

    // The record of the game, read-only.
    const game::GameState& state() const { return state_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls();
    void stackControls();
    void chainFocus();
    void connectEvents();

    // Runs one operation on the record, puts the record on screen, then shows its message.
    template <typename Operation>
    void handle(Operation operation);
    // Copies onto the controls whatever changed since the last time.
    void render();
    void showMessage(std::string_view text);

    QWidget* control(std::string_view name) const;

    struct ShownText {
        QLabel* label;
        TextField field;
        std::string shown;
    };

    game::GameState state_;
    game::Random random_;

    std::vector<ShownText> texts_;
    std::array<PictureWidget*, game::PictureCount> fish_{};
    std::array<bool, game::PictureCount> fishShown_{};
    QPushButton* goFishing_ = nullptr;
    QPushButton* leaveFishing_ = nullptr;
    bool goFishingShown_ = true;
    bool leaveFishingShown_ = false;
    QLineEdit* cheatBox_ = nullptr;
    std::uint64_t cheatRewritesShown_ = 0;
    std::string captionShown_;
    QTimer* fishingTimer_ = nullptr;  // Timer1
    QTimer* refreshTimer_ = nullptr;  // Timer2
    QTimer* dryingTimer_ = nullptr;   // Timer3
    QTimer* cheatTimer_ = nullptr;    // Timer4
};

}  // namespace window
