// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Regenerates the game's pictures into a folder and writes a contact sheet for review.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "art.h"
#include "raster.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS-DIR CONTACT-SHEET.png\n", argv[0]);
        return 2;
    }
    // Only the contact sheet's captions need fonts; no display is ever opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]) + '/';

    QImage sets[2][6];
    for (int scale = 1; scale <= 2; ++scale) {
        const QString suffix = scale == 1 ? ".png" : "@2x.png";
        QImage* s = sets[scale - 1];
        s[0] = art::YellowFish(scale);
        s[1] = art::RedFish(scale);
        s[2] = art::BlueGreenFish(scale);
        s[3] = art::Reef(scale);
        s[4] = art::FishIcon(scale);
        s[5] = art::HookIcon(scale);
        art::SavePng(art::StraightAlpha(s[0]), dir + "yellow-fish" + suffix);
        art::SavePng(art::StraightAlpha(s[1]), dir + "red-fish" + suffix);
        art::SavePng(art::StraightAlpha(s[2]), dir + "blue-green-fish" + suffix);
        art::SavePng(s[3], dir + "reef" + suffix);
        art::SavePng(s[4], dir + "fish-icon" + suffix);
        art::SavePng(s[5], dir + "hook-icon" + suffix);
    }
    const QImage big = art::FishIconSmooth(256);
    art::SavePng(art::StraightAlpha(big), dir + "fish-icon-256.png");
    art::SaveWindowsIcon(dir);

    const QImage* a = sets[0];
    const QImage* b = sets[1];
    art::SavePng(art::ContactSheet(a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[4], b[5], big),
                 QString::fromLocal8Bit(argv[2]));
    return 0;
}
