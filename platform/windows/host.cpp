// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the window system frames the window itself; the host only lets the installer
// and the uninstaller see that the game is open, so that they never replace or remove the
// program under a running copy.
#include "host.h"

#include <windows.h>

namespace platform {

void HostWindow(QWidget&) {
    // The installer looks for this name (installer.nsi). The handle is never closed: Windows
    // drops it when the process ends, however it ends, and a second copy of the game opens
    // the same mutex, so it exists while any copy runs. Without it the game still plays; only
    // the installer's check is lost.
    static const HANDLE running = CreateMutexA(nullptr, FALSE, KLEVUNYA_RUNNING_MUTEX);
    static_cast<void>(running);
}

}  // namespace platform
