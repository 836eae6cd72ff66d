// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor program: a bare Qt window that the game's costs are measured against.
#include <QApplication>

#include "floor_window.h"
#include "host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    floorwin::FloorWindow window;
    platform::HostWindow(window);
    window.show();
    return app.exec();
}
