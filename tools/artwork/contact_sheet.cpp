// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review sheet: every picture on the reef colour and on white, and the fish in place.
#include <QFont>
#include <QPainter>
#include <vector>

#include "art.h"

namespace art {

namespace {

// The deep blue the fish are mostly seen against.
const QColor kReefBlue(14, 52, 104);

struct Place {
    int x, y, w, h;
    int picture;  // 0 yellow, 1 red, 2 blue-green
};
// The ten fish rectangles in window coordinates, catchable ones first.
constexpr Place kPlaces[] = {
    {192, 320, 165, 104, 0}, {256, 112, 300, 115, 1}, {80, 424, 152, 95, 0},
    {376, 296, 117, 56, 2},  {16, 32, 200, 60, 2},    {320, 392, 300, 115, 1},
    {56, 128, 172, 115, 1},  {152, 224, 200, 76, 2},  {24, 312, 188, 85, 1},
    {288, 16, 168, 124, 0},
};

// The pond as the window shows it: the reef at (-48, -88), the panel edge at x = 528.
QImage Pond(const QImage& reef, const QImage* const* fish, int first, int count) {
    QImage pond(672, 520, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&pond);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(-48, -88, reef);
    for (int i = first; i < first + count; ++i) {
        const Place& pl = kPlaces[i];
        p.drawImage(QRect(pl.x, pl.y, pl.w, pl.h), *fish[pl.picture]);
    }
    p.fillRect(QRect(528, 0, 144, 520), QColor(192, 192, 192, 200));
    p.setPen(Qt::black);
    p.drawLine(528, 0, 528, 520);
    p.end();
    return pond;
}

}  // namespace

QImage ContactSheet(const QImage& yellow, const QImage& red, const QImage& blueGreen,
                    const QImage& reef, const QImage& fishIcon, const QImage& hookIcon,
                    const QImage& yellow2x, const QImage& fishIcon2x, const QImage& hookIcon2x,
                    const QImage& fishIcon256) {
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

    // Row 1: each picture at natural size on reef blue and on white.
    const QImage* pics[] = {&yellow,   &red,        &blueGreen, &fishIcon,
                            &hookIcon, &fishIcon2x, &hookIcon2x};
    const char* names[] = {"yellow fish", "red fish",      "blue-green fish", "fish icon",
                           "hook icon",   "fish icon @2x", "hook icon @2x"};
    int x = 10;
    for (int i = 0; i < 7; ++i) {
        const QImage& img = *pics[i];
        label(x, 20, names[i]);
        p.fillRect(QRect(x, 28, img.width(), img.height()), kReefBlue);
        p.drawImage(x, 28, img);
        p.fillRect(QRect(x, 40 + img.height(), img.width(), img.height()), Qt::white);
        p.drawImage(x, 40 + img.height(), img);
        x += std::max(img.width(), 110) + 16;
    }

    // Row 2: the icons blown up without smoothing, to judge single pixels, and the 256 icon.
    int y = 660;
    x = 10;
    for (const QImage* icon : {&fishIcon, &hookIcon}) {
        p.fillRect(QRect(x, y, 288, 288), kReefBlue);
        p.drawImage(QRect(x, y, 288, 288), *icon);
        p.fillRect(QRect(x + 300, y, 288, 288), Qt::white);
        p.drawImage(QRect(x + 300, y, 288, 288), *icon);
        x += 610;
    }
    p.fillRect(QRect(x, y, 256, 256), kReefBlue);
    p.drawImage(x, y, fishIcon256);
    p.fillRect(QRect(x + 270, y, 256, 256), Qt::white);
    p.drawImage(x + 270, y, fishIcon256);
    label(x, y - 6, "fish icon 256");

    // Row 3: each fish stretched to every rectangle it is shown in, over reef blue.
    y = 980;
    x = 10;
    label(x, y - 6, "stretched sizes");
    const QImage* fish[] = {&yellow, &red, &blueGreen};
    for (const Place& pl : kPlaces) {
        p.fillRect(QRect(x, y, pl.w, pl.h), kReefBlue);
        p.drawImage(QRect(x, y, pl.w, pl.h), *fish[pl.picture]);
        x += pl.w + 10;
    }

    // Row 4: the pond with the catchable fish, then with the decoys.
    y = 1130;
    label(10, y - 6, "pond: catchable fish");
    p.drawImage(10, y, Pond(reef, fish, 0, 5));
    label(700, y - 6, "pond: decoys");
    p.drawImage(700, y, Pond(reef, fish, 5, 5));

    // Row 5: the whole reef with the window's view marked, and the 2x yellow fish.
    y = 1670;
    label(10, y - 6, "reef, window view marked");
    p.drawImage(QRect(10, y, 927, 804 * 927 / 927), reef);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(10 + 48, y + 88, 672, 520);
    p.drawRect(10 + 48, y + 88, 528, 520);
    p.setPen(Qt::white);
    label(960, y - 6, "yellow fish @2x on white");
    p.fillRect(QRect(960, y, 800, 600), Qt::white);
    p.drawImage(960, y, yellow2x);
    p.end();
    return sheet;
}

}  // namespace art
