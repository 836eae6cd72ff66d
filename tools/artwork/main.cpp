// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Regenerates the game's pictures into a folder and writes a contact sheet for review, and the
// sheet of the small icons that is kept with the documentation.
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <iterator>
#include <vector>

#include "art.h"
#include "artwork.h"
#include "raster.h"

namespace {

// How one embedded picture is drawn.
struct Recipe {
    const assets::Picture& picture;
    QImage (*draw)(int scale);
    // Smooth pictures on transparency get colour under their clear pixels (see
    // StraightAlpha); the paletted icons and the opaque reef are written as drawn.
    bool straighten;
};

constexpr Recipe Recipes[] = {
    {assets::YellowFishPicture, art::YellowFish, true},
    {assets::RedFishPicture, art::RedFish, true},
    {assets::BlueGreenFishPicture, art::BlueGreenFish, true},
    {assets::ReefPicture, art::Reef, false},
    {assets::FishIconPicture, art::FishIcon, false},
    {assets::HookIconPicture, art::HookIcon, false},
};
static_assert(std::size(Recipes) == std::size(assets::Pictures), "a picture has no recipe");

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ASSETS-DIR CONTACT-SHEET.png ICON-SHEET.png\n", argv[0]);
        return 2;
    }
    // Only the contact sheet's captions need fonts; no display is ever opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]) + '/';

    std::vector<art::Drawing> drawings;
    for (const Recipe& recipe : Recipes) {
        for (int scale = 1; scale <= 2; ++scale) {
            const QImage image = recipe.draw(scale);
            const assets::Picture& picture = recipe.picture;
            const char* file = scale == 1 ? picture.fileName() : picture.doubleSizeFileName();
            art::SavePng(recipe.straighten ? art::StraightAlpha(image) : image, dir + file);
            drawings.push_back({&picture, scale, image});
        }
    }
    std::vector<QImage> smallIcons;
    for (const assets::SmallIcon& icon : assets::SmallFishIcons) {
        smallIcons.push_back(art::SmallFishIcon(icon.size));
        art::SavePng(smallIcons.back(), dir + icon.fileName());
    }
    const QImage large = art::FishIconSmooth(art::LargeFishIconSize);
    art::SavePng(art::StraightAlpha(large), dir + art::LargeFishIconFile);
    for (const int size : art::AppFishIconSizes) {
        art::SavePng(art::StraightAlpha(art::FishIconSmooth(size)),
                     dir + QStringLiteral("fish-icon-%1.png").arg(size));
    }
    art::SaveWindowsIcon(dir);
    art::SaveInstallerArt(dir);

    art::SavePng(art::ContactSheet(drawings, large), QString::fromLocal8Bit(argv[2]));
    art::SavePng(
        art::SmallFishIconSheet(smallIcons, art::Find(drawings, assets::FishIconPicture, 1)),
        QString::fromLocal8Bit(argv[3]));
    return 0;
}
