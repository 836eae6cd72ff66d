// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on the Windows installer's welcome and finish pages: a tall strip of the reef
// with three of the game's fish, put together from the committed pictures.
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "art.h"

namespace art {

namespace {

// Everything is laid out in the reef's own pixels at natural size, as the game shows it, and
// drawn from the double-size pictures at twice that, so that both bitmaps are scaled down.
constexpr int Detail = 2;

// The strip of the reef shown: the coral clump on the right, the light above it, the sand.
constexpr int StripX = 560;
constexpr int StripY = 176;

// A fish of the game, its width on the strip (the height follows the picture) and its place.
struct Swimmer {
    const assets::Picture& picture;
    int width;
    int x, y;
};
// Drawn in this order, the nearest last.
constexpr Swimmer Swimmers[] = {
    {assets::BlueGreenFishPicture, 140, 28, 448},
    {assets::RedFishPicture, 190, 126, 262},
    {assets::YellowFishPicture, 150, 30, 72},
};

QImage LoadOrDie(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    // In pixels: Qt reads an @2x file as a picture of half its size in device-independent
    // units, which would halve the places the fish are drawn at.
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void SaveBmp(const QImage& image, const QString& path) {
    // Opaque, so the writer makes the 24-bit bitmap that every Windows version loads.
    QImageWriter writer(path, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
}

}  // namespace

void SaveInstallerArt(const QString& dir) {
    const QImage reef = LoadOrDie(dir + assets::ReefPicture.doubleSizeFileName());
    const int w = InstallerArtWidth * 2 * Detail;
    const int h = InstallerArtHeight * 2 * Detail;
    QImage strip = reef.copy(StripX * Detail, StripY * Detail, w, h);
    if (strip.width() != w || strip.height() != h) {
        std::fprintf(stderr, "the installer's strip lies outside the reef\n");
        std::exit(1);
    }
    QPainter painter(&strip);
    for (const Swimmer& fish : Swimmers) {
        // Scaled on its own first: the painter's own scaling samples, this one averages.
        const QImage drawn = LoadOrDie(dir + fish.picture.doubleSizeFileName())
                                 .scaledToWidth(fish.width * Detail, Qt::SmoothTransformation);
        painter.drawImage(fish.x * Detail, fish.y * Detail, drawn);
    }
    painter.end();

    for (int scale = 1; scale <= 2; ++scale) {
        const QImage bitmap = strip.scaled(InstallerArtWidth * scale, InstallerArtHeight * scale,
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        SaveBmp(bitmap, dir + (scale == 1 ? InstallerArtFile : InstallerArtDoubleFile));
    }
}

}  // namespace art
