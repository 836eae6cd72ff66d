// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On the desktop the window system frames the window and shows its caption itself.
#include "host.h"

namespace platform {

void HostWindow(QWidget&) {}

}  // namespace platform
