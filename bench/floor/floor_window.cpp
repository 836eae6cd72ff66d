// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor window: the same pixels and the same timer load as the game, and nothing else.
#include "floor_window.h"

#include <QPixmap>

#include "artwork.h"
#include "timers.h"

namespace floorwin {

namespace {

// Client rectangle and reef offset of the game's window.
constexpr int ClientX = 4;
constexpr int ClientY = 39;
constexpr int ClientWidth = 672;
constexpr int ClientHeight = 520;
constexpr int ReefX = -48;
constexpr int ReefY = -88;

}  // namespace

FloorWindow::FloorWindow(QWidget* parent) : QWidget(parent), reef_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("floor"));
    setGeometry(ClientX, ClientY, ClientWidth, ClientHeight);

    const QPixmap reef(QString::fromLatin1(assets::ReefPicture.path));
    reef_->setPixmap(reef);
    reef_->setGeometry(ReefX, ReefY, reef.width(), reef.height());

    using Slot = void (FloorWindow::*)();
    // The game's timers by period, with the same types: the two short ones poll.
    const struct {
        int ms;
        bool precise;
        Slot slot;
    } plan[4] = {{1, false, &FloorWindow::Tick1ms},
                 {10, false, &FloorWindow::Tick10ms},
                 {300, true, &FloorWindow::Tick300ms},
                 {1000, true, &FloorWindow::Tick1000ms}};
    for (int i = 0; i < 4; ++i) {
        timers_[i].setTimerType(plan[i].precise ? Qt::PreciseTimer : platform::PollTimerType());
        timers_[i].setInterval(plan[i].ms);
        connect(&timers_[i], &QTimer::timeout, this, plan[i].slot);
        timers_[i].start();
    }
}

}  // namespace floorwin
