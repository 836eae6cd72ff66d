// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's warnings in test programs: with QT_FATAL_WARNINGS they end the program, a platform's
// notices of what it does not do excepted (the offscreen platform's, and one of Wine's).
#pragma once

namespace test_support {

// Installs the check on Qt's messages; call once, before the application exists.
// With QT_FATAL_WARNINGS set and not 0, as ctest sets it for every program that runs the
// window, any other warning or critical message ends the program, as Qt itself would; the
// check takes the variable over from Qt, which would end it on the notices too. Without the
// variable every message is shown as before, save the notices.
void CheckQtMessages();

// Ends the program at every warning or critical message from now on, the notices excepted.
void MakeQtWarningsFatal();

// Whether a warning ends the program.
bool QtWarningsAreFatal();

}  // namespace test_support
