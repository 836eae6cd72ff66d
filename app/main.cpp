// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game: one window, then the event loop until the window is closed.
#include <QApplication>

#include "artwork.h"
#include "game_window.h"
#include "host.h"
#include "look.h"
#include "picture.h"

int main(int argc, char* argv[]) {
    window::SetUpPlatform();
    QApplication app(argc, argv);
    // The photograph decodes while the application is set up and the window built.
    const window::DecodeAhead reef(assets::ReefPicture, app.devicePixelRatio());
    window::SetUpApplication(app);
    window::GameWindow gameWindow;
    platform::HostWindow(gameWindow);
    gameWindow.show();
    return QApplication::exec();
}
