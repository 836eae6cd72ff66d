// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application that test, fuzz and benchmark programs run the game window in.
#pragma once

#include <QApplication>

namespace test_support {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names another one; takes effect only
// before the application object exists.
void PreferOffscreenPlatform();

// A QApplication on the offscreen platform (unless another is asked for) with the game's look.
// A program that needs more set up first, a message handler for instance, does it before
// constructing one.
class OffscreenApplication {
  public:
    // `argc` and `argv` must outlive the application, as for QApplication.
    OffscreenApplication(int& argc, char** argv);

    QApplication& app() { return app_; }

  private:
    static int& PrepareFor(int& argc);

    QApplication app_;
};

}  // namespace test_support
