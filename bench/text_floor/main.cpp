// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor program with text: the game's screen drawn by stock Qt widgets, which the game's
// costs are measured against beside the bare floor's.
#include <QApplication>

#include "host.h"
#include "text_floor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's style, which draws its buttons.
    QApplication::setStyle(QStringLiteral("Fusion"));
    floorwin::TextFloorWindow::LoadFaces();
    floorwin::TextFloorWindow window;
    platform::HostWindow(window);
    window.show();
    return app.exec();
}
