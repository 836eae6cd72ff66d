// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fish icon: a white fish outlined in red facing left, with four cyan bubbles above it.
#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "pixel_icon.h"
#include "raster.h"

namespace art {

namespace {

using enum PathStep::Kind;

// The design, in the icon's own units.
constexpr PathStep BodyOutline[] = {{Move, {3, 33}},
                                    {Cubic, {8, 24.5}, {20, 22.5}, {28, 25}},
                                    {Cubic, {33, 27}, {35, 30}, {36.5, 33}},
                                    {Cubic, {35, 36}, {33, 39}, {28, 41}},
                                    {Cubic, {20, 43.5}, {8, 41.5}, {3, 33}},
                                    {Close}};
constexpr PathStep TailOutline[] = {
    {Move, {33, 33}}, {Line, {45.5, 24.5}}, {Cubic, {43, 30}, {43, 36}, {45.5, 41.5}}, {Close}};
constexpr PathStep FinOutline[] = {
    {Move, {13, 26}}, {Cubic, {16, 19.5}, {23, 19}, {28, 25.5}}, {Close}};
constexpr PathStep GillLine[] = {{Move, {14.5, 27.5}}, {Cubic, {12, 31}, {12, 35}, {14.5, 38.5}}};

QPainterPath Body() {
    return MakePath(BodyOutline);
}
QPainterPath Tail() {
    return MakePath(TailOutline);
}
QPainterPath Fin() {
    return MakePath(FinOutline);
}
QPainterPath Gill() {
    return MakePath(GillLine);
}

struct Bubble {
    double x, y, r;
};
// Rising from the fish's mouth, smallest last; the fourth is only a speck.
// Centres sit on pixel centres and the radii fall between pixel rings, so at 48 x 48 the
// bubbles come out as round 7, 5 and 3 pixel discs rather than squares.
constexpr Bubble Bubbles[] = {
    {8.5, 17.5, 3.4}, {15.5, 9.5, 2.4}, {22.5, 3.5, 1.4}, {26.0, 14.0, 0.7}};

QPainterPath Circle(double x, double y, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

}  // namespace

QImage FishIcon(int scale) {
    PixelIcon icon(assets::FishIconPicture.width, scale);
    const int s = scale;

    const Mask body = icon.Shape(Body());
    const Mask fish = body | icon.Shape(Tail()) | icon.Shape(Fin());
    icon.Fill(fish, Ega::White);
    // A silver underside gives the white body some roundness.
    const QPainterPath belly = Body().subtracted(Body().translated(0, -2.6));
    icon.Fill(icon.Shape(belly) - PixelIcon::Rim(fish, 2 * s), Ega::Silver);
    icon.Fill(PixelIcon::Rim(fish, s), Ega::Red);
    // The fin and tail meet the body along a red seam, and the gill cover shows as a red arc.
    icon.Fill(icon.Stroke(Gill(), 1.0) & body, Ega::Red);
    QPainterPath tailSeam;
    tailSeam.moveTo(35.0, 29.5);
    tailSeam.lineTo(35.0, 36.5);
    icon.Fill(icon.Stroke(tailSeam, 1.0), Ega::Red);
    icon.Fill(icon.Shape(Circle(8.5, 30.5, 1.6)), Ega::Black);
    // Mouth.
    icon.Set(3 * s, 34 * s - 1, Ega::Red);
    icon.Set(4 * s, 34 * s - 1, Ega::Red);

    // One icon pixel, whatever the scale.
    auto dot = [&](int x, int y, Ega colour) {
        for (int dy = 0; dy < s; ++dy) {
            for (int dx = 0; dx < s; ++dx) {
                icon.Set(x * s + dx, y * s + dy, colour);
            }
        }
    };
    for (const Bubble& b : Bubbles) {
        if (b.r < 1.0) {
            dot(int(b.x), int(b.y), Ega::Aqua);
            continue;
        }
        const Mask m = icon.Shape(Circle(b.x, b.y, b.r));
        icon.Fill(m, Ega::Aqua);
        if (b.r >= 2.0) {
            icon.Fill(PixelIcon::Rim(m, s), Ega::Teal);
            // The glint sits inside the rim, up and to the left.
            dot(int(b.x - b.r * 0.45), int(b.y - b.r * 0.45), Ega::White);
        }
    }
    return icon.Image();
}

QImage FishIconSmooth(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double units = assets::FishIconPicture.width;
    p.scale(size / units, size / units);

    const QColor red(222, 16, 16);
    const QPen outline(red, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QLinearGradient white(0, 22, 0, 43);
    white.setColorAt(0.0, QColor(255, 255, 255));
    white.setColorAt(0.65, QColor(246, 248, 252));
    white.setColorAt(1.0, QColor(196, 204, 216));
    p.setPen(outline);
    p.setBrush(white);
    p.drawPath(Fin());
    p.drawPath(Tail());
    p.drawPath(Body());
    p.setBrush(Qt::NoBrush);
    p.drawPath(Gill());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(8.5, 30.5), 1.7, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 29.9), 0.5, 0.5);
    p.setPen(QPen(red, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.4, 33.6), QPointF(5.6, 33.8));

    for (const Bubble& b : Bubbles) {
        const double r = std::max(b.r, 0.9);
        QRadialGradient g(QPointF(b.x - r * 0.35, b.y - r * 0.35), r * 1.3);
        g.setColorAt(0.0, QColor(220, 255, 255));
        g.setColorAt(0.5, QColor(40, 230, 240));
        g.setColorAt(1.0, QColor(0, 170, 200));
        p.setBrush(g);
        p.setPen(r >= 2.0 ? QPen(QColor(0, 128, 140), 0.6) : Qt::NoPen);
        p.drawEllipse(QPointF(b.x, b.y), r, r);
        if (r >= 2.0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(QPointF(b.x - r * 0.4, b.y - r * 0.4), r * 0.28, r * 0.28);
        }
    }
    p.end();
    return img;
}

}  // namespace art
