// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which kind of Qt timer an edition gives to the window's short timers that only poll.
#pragma once

#include <QtCore/qnamespace.h>

namespace platform {

// The type for a timer that looks whether something changed and may tick late: one that
// costs the system least at the period asked for, without changing what a player sees.
Qt::TimerType PollTimerType();

}  // namespace platform
