// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game: one window, then the event loop until the window is closed.
#include <QApplication>

#include "game_window.h"
#include "look.h"

int main(int argc, char* argv[]) {
    window::SetUpPlatform();
    QApplication app(argc, argv);
    window::SetUpApplication(app);
    window::GameWindow gameWindow;
    gameWindow.show();
    return QApplication::exec();
}
