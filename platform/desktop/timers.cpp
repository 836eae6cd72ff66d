// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux and in the browser a polling timer is precise, as the ones that keep time are: Qt
// makes a coarse timer of 20 ms or less precise there anyway, so nothing would be saved.
#include "timers.h"

namespace platform {

Qt::TimerType PollTimerType() {
    return Qt::PreciseTimer;
}

}  // namespace platform
