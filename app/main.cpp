// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game: one window, then the event loop until the window is closed.
#include <QApplication>
#include <QStringList>

#include "artwork.h"
#include "command_line.h"
#include "game_window.h"
#include "host.h"
#include "look.h"
#include "picture.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status = app::AnswerInfoOptions(Arguments(argc, argv))) {
        return *status;
    }
    window::SetUpPlatform();
    QApplication app(argc, argv);
    // The application has taken its own options out of argv by now.
    if (const auto status = app::RefuseOtherArguments(Arguments(argc, argv))) {
        return *status;
    }
    // The photograph decodes while the application is set up and the window built.
    const window::DecodeAhead reef(assets::ReefPicture, app.devicePixelRatio());
    window::SetUpApplication(app);
    window::GameWindow gameWindow;
    platform::HostWindow(gameWindow);
    gameWindow.show();
    return QApplication::exec();
}
