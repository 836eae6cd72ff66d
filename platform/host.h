// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the edition's host does around the game window: nothing more than the window system
// does on the desktop; in the browser, the page that stands in for the window's frame; on
// Windows, the mark by which the installer sees that the game is open.
#pragma once

class QWidget;

namespace platform {

// Fits the host around `window`, once it is built and before it shows, and keeps the host
// following the window's caption; on Windows, marks the game as running until it ends.
void HostWindow(QWidget& window);

}  // namespace platform
