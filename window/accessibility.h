// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers see the window: a window with its caption, buttons to press, pictures,
// separators, and controls out of view reported as not showing.
#pragma once

class QWidget;

namespace window {

// Whether no part of a control lies inside its window's client area, as with the five
// buttons right of the narrowed window and the cheat box below it.
bool OutOfView(const QWidget* control);

// Installs the accessibility of the game's own kinds of control; safe to call again.
void InstallAccessibility();

}  // namespace window
