// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheapest window that looks like the game's at rest: the reef photograph and four idle timers.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace floorwin {

// A window of the game's size and place showing the reef, with four timers of 1, 10, 300
// and 1000 ms, of the types the game's timers of those periods have, that run for as long as
// it lives and do nothing on their ticks.
class FloorWindow : public QWidget {
    Q_OBJECT

  public:
    // Builds the window hidden; show() puts it on screen.
    explicit FloorWindow(QWidget* parent = nullptr);

  private slots:
    void Tick1ms() {}
    void Tick10ms() {}
    void Tick300ms() {}
    void Tick1000ms() {}

  private:
    QLabel* reef_;
    QTimer timers_[4];
};

}  // namespace floorwin
