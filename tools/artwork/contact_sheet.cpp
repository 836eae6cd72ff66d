// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review sheet: every picture on the reef colour and on white, and the fish in place.
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "art.h"

namespace art {

namespace {

// The deep blue the fish are mostly seen against.
const QColor ReefBlue(14, 52, 104);

// A picture at one scale, with the caption it is shown under.
struct Shown {
    const assets::Picture& picture;
    int scale;
    const char* caption;
};

// Row 1: each of these at natural size on reef blue and on white.
constexpr Shown Gallery[] = {
    {assets::YellowFishPicture, 1, "yellow fish"},
    {assets::RedFishPicture, 1, "red fish"},
    {assets::BlueGreenFishPicture, 1, "blue-green fish"},
    {assets::FishIconPicture, 1, "fish icon"},
    {assets::HookIconPicture, 1, "hook icon"},
    {assets::FishIconPicture, 2, "fish icon @2x"},
    {assets::HookIconPicture, 2, "hook icon @2x"},
};

// Row 2: the icons blown up without smoothing, to judge single pixels.
constexpr const assets::Picture* BlownUp[] = {&assets::FishIconPicture, &assets::HookIconPicture};

struct Place {
    int x, y, w, h;
    const assets::Picture& picture;
};
// The ten fish rectangles in window coordinates, catchable ones first.
constexpr Place Places[] = {
    {192, 320, 165, 104, assets::YellowFishPicture},
    {256, 112, 300, 115, assets::RedFishPicture},
    {80, 424, 152, 95, assets::YellowFishPicture},
    {376, 296, 117, 56, assets::BlueGreenFishPicture},
    {16, 32, 200, 60, assets::BlueGreenFishPicture},
    {320, 392, 300, 115, assets::RedFishPicture},
    {56, 128, 172, 115, assets::RedFishPicture},
    {152, 224, 200, 76, assets::BlueGreenFishPicture},
    {24, 312, 188, 85, assets::RedFishPicture},
    {288, 16, 168, 124, assets::YellowFishPicture},
};

// The pond as the window shows it: the reef at (-48, -88), the panel edge at x = 528.
QImage Pond(const std::vector<Drawing>& drawings, std::span<const Place> places) {
    QImage pond(672, 520, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&pond);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(-48, -88, Find(drawings, assets::ReefPicture, 1));
    for (const Place& pl : places) {
        p.drawImage(QRect(pl.x, pl.y, pl.w, pl.h), Find(drawings, pl.picture, 1));
    }
    p.fillRect(QRect(528, 0, 144, 520), QColor(192, 192, 192, 200));
    p.setPen(Qt::black);
    p.drawLine(528, 0, 528, 520);
    p.end();
    return pond;
}

}  // namespace

const QImage& Find(const std::vector<Drawing>& drawings, const assets::Picture& picture,
                   int scale) {
    for (const Drawing& d : drawings) {
        if (d.picture == &picture && d.scale == scale) {
            return d.image;
        }
    }
    std::fprintf(stderr, "%s was not drawn at scale %d\n", picture.fileName(), scale);
    std::exit(1);
}

QImage ContactSheet(const std::vector<Drawing>& drawings, const QImage& largeFishIcon) {
    const int width = 2100;
    QImage sheet(width, 2460, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    auto label = [&](int x, int y, const QString& text) { p.drawText(x, y, text); };

    int x = 10;
    for (const Shown& shown : Gallery) {
        const QImage& img = Find(drawings, shown.picture, shown.scale);
        label(x, 20, shown.caption);
        p.fillRect(QRect(x, 28, img.width(), img.height()), ReefBlue);
        p.drawImage(x, 28, img);
        p.fillRect(QRect(x, 40 + img.height(), img.width(), img.height()), Qt::white);
        p.drawImage(x, 40 + img.height(), img);
        x += std::max(img.width(), 110) + 16;
    }

    // Row 2: the icons blown up, and the large icon.
    int y = 660;
    x = 10;
    for (const assets::Picture* icon : BlownUp) {
        const QImage& img = Find(drawings, *icon, 1);
        p.fillRect(QRect(x, y, 288, 288), ReefBlue);
        p.drawImage(QRect(x, y, 288, 288), img);
        p.fillRect(QRect(x + 300, y, 288, 288), Qt::white);
        p.drawImage(QRect(x + 300, y, 288, 288), img);
        x += 610;
    }
    p.fillRect(QRect(x, y, 256, 256), ReefBlue);
    p.drawImage(x, y, largeFishIcon);
    p.fillRect(QRect(x + 270, y, 256, 256), Qt::white);
    p.drawImage(x + 270, y, largeFishIcon);
    label(x, y - 6, "fish icon 256");

    // Row 3: each fish stretched to every rectangle it is shown in, over reef blue.
    y = 980;
    x = 10;
    label(x, y - 6, "stretched sizes");
    for (const Place& pl : Places) {
        p.fillRect(QRect(x, y, pl.w, pl.h), ReefBlue);
        p.drawImage(QRect(x, y, pl.w, pl.h), Find(drawings, pl.picture, 1));
        x += pl.w + 10;
    }

    // Row 4: the pond with the catchable fish, then with the decoys.
    y = 1130;
    const std::span<const Place> places(Places);
    label(10, y - 6, "pond: catchable fish");
    p.drawImage(10, y, Pond(drawings, places.first(5)));
    label(700, y - 6, "pond: decoys");
    p.drawImage(700, y, Pond(drawings, places.last(5)));

    // Row 5: the whole reef with the window's view marked, and the 2x yellow fish.
    y = 1670;
    const QImage& reef = Find(drawings, assets::ReefPicture, 1);
    label(10, y - 6, "reef, window view marked");
    p.drawImage(QRect(10, y, reef.width(), reef.height()), reef);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(10 + 48, y + 88, 672, 520);
    p.drawRect(10 + 48, y + 88, 528, 520);
    p.setPen(Qt::white);
    label(960, y - 6, "yellow fish @2x on white");
    const QImage& yellow2x = Find(drawings, assets::YellowFishPicture, 2);
    p.fillRect(QRect(960, y, yellow2x.width(), yellow2x.height()), Qt::white);
    p.drawImage(960, y, yellow2x);
    p.end();
    return sheet;
}

}  // namespace art
