// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows a polling timer is a coarse one, which this edition's Qt keeps a standard window
// timer at any period (platform/windows/qt-patches): a precise timer of a few milliseconds is
// a multimedia timer, which holds the whole system's timer at 1 ms and wakes the game about a
// thousand times a second even ashore and minimised. A window timer ticks at most every 10 ms
// (USER_TIMER_MINIMUM), and the counters it refreshes and the cheat box it checks change
// only on a click or a key.
#include "timers.h"

namespace platform {

Qt::TimerType PollTimerType() {
    return Qt::CoarseTimer;
}

}  // namespace platform
