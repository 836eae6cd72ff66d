// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers see the window: a window with its caption, buttons to press, pictures,
// separators, and controls out of view reported as not showing.
#pragma once

namespace window {

// Installs the accessibility of the game's own kinds of control; safe to call again.
void InstallAccessibility();

}  // namespace window
