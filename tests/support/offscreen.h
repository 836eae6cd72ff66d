// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application that test, fuzz and benchmark programs run the game window in.
#pragma once

#include <QApplication>
#include <memory>

class QTemporaryDir;

namespace test_support {

// Chooses Qt's offscreen platform unless QT_QPA_PLATFORM names another one; takes effect only
// before the application object exists.
void PreferOffscreenPlatform();

// A QApplication on the offscreen platform (unless another is asked for) with the game's look,
// Qt's messages checked (qt_messages.h) and the folders Qt looks for when none is given: on
// Unix a private runtime folder, on Windows an empty font folder. A program that needs more set up
// first, a message handler for instance, does it before constructing one.
class OffscreenApplication {
  public:
    // `argc` and `argv` must outlive the application, as for QApplication.
    OffscreenApplication(int& argc, char** argv);

    QApplication& app() { return app_; }

  private:
    // What must be in place before Qt starts, and, for the runtime folder, until it ends.
    class Start {
      public:
        Start();
        ~Start();
        Start(const Start&) = delete;
        Start& operator=(const Start&) = delete;

      private:
        std::unique_ptr<QTemporaryDir> runtime_;
        std::unique_ptr<QTemporaryDir> fonts_;
    };

    Start start_;
    QApplication app_;
};

}  // namespace test_support
