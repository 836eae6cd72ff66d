// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles the game's own checks of the cheat code: those headers refuse a code that the game
// would pay without typing, or that the cheat box cannot hold.
#include "cheat.h"
#include "cheat_box.h"
