// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: --help and --version, and a clear refusal of anything else.
#pragma once

#include <QStringList>
#include <optional>

namespace app {

// Answers --help or --version on standard output; returns the exit status when it did, and
// nothing otherwise. Runs before the application exists, so that it needs no display; the
// arguments are the process's own, Qt's options among them.
std::optional<int> AnswerInfoOptions(const QStringList& arguments);

// Refuses, on standard error, whatever is left once Qt has taken its own options: an unknown
// option or any argument. Returns the exit status when it refused, and nothing when the game
// may start.
std::optional<int> RefuseOtherArguments(const QStringList& arguments);

}  // namespace app
