// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hook icon: a yellow and black fishing hook whose point is the cursor's hot spot.
#include <cstdio>
#include <cstdlib>

#include "art.h"
#include "artwork.h"
#include "pixel_icon.h"

namespace art {

namespace {

// The hook icon's table entry: its size and hot spot.
constexpr const assets::Picture& HookPicture = assets::HookIconPicture;
constexpr assets::Point HotSpot = HookPicture.hotSpot;

// Shank and bend of the wire, in the 48 x 48 icon's own units.
QPainterPath Wire() {
    QPainterPath p;
    p.moveTo(31, 10);
    p.lineTo(31, 32);
    p.arcTo(QRectF(13, 23, 18, 18), 0, -180);
    return p;
}

// The point: a tapering spike up to the hot spot, with a barb turned towards the shank.
QPainterPath Point() {
    const double tx = HotSpot.x + 0.5;
    const double ty = HotSpot.y + 0.5;
    QPainterPath p;
    p.moveTo(12.0, 32.5);
    p.lineTo(tx - 0.6, ty + 1.5);
    p.lineTo(tx, ty - 0.5);
    p.lineTo(tx + 0.9, ty + 1.8);
    p.lineTo(15.0, 25.5);
    p.lineTo(18.2, 30.6);
    p.lineTo(15.2, 29.6);
    p.lineTo(15.2, 32.5);
    p.closeSubpath();
    return p;
}

// Checks that the point's last pixel is where the game puts the cursor's hot spot.
void CheckHotSpot(const PixelIcon& icon) {
    const int s = icon.scale();
    int topY = -1;
    int topX = -1;
    for (int y = 0; y < HookPicture.height * s && topY < 0; ++y) {
        // The point is the only part of the hook left of the shank's eye column.
        for (int x = 0; x < 24 * s; ++x) {
            if (icon.At(x, y) != Ega::Transparent) {
                topY = y;
                topX = x;
                break;
            }
        }
    }
    if (topX / s != HotSpot.x || topY / s != HotSpot.y) {
        std::fprintf(stderr, "hook point at %d,%d (scale %d), hot spot says %d,%d\n", topX / s,
                     topY / s, s, HotSpot.x, HotSpot.y);
        std::exit(1);
    }
}

}  // namespace

QImage HookIcon(int scale) {
    PixelIcon icon(HookPicture.width, scale);
    const int s = scale;

    QPainterPath eye;
    eye.addEllipse(QPointF(31, 6.5), 3.0, 3.0);
    const Mask ring = icon.Stroke(eye, 2.2);
    const Mask metal = icon.Stroke(Wire(), 3.4) | icon.Shape(Point()) | ring;

    // A short end of line tied to the eye, leaving through the top edge.
    QPainterPath line;
    line.moveTo(31, 3.4);
    line.cubicTo(31, 2, 32, 1, 33.5, -1);
    icon.Fill(icon.Stroke(line, 1.0), Ega::Gray);

    icon.Fill(PixelIcon::Grow(metal, s), Ega::Black);
    icon.Fill(metal, Ega::Yellow);
    // Shade the side turned away from the light, and put a glint on the shank.
    Mask shade = metal;
    for (int y = 0; y < metal.h; ++y) {
        for (int x = 0; x < metal.w; ++x) {
            shade.set(x, y, metal.at(x, y) && (!metal.at(x + s, y) || !metal.at(x, y + s)));
        }
    }
    icon.Fill(shade - ring, Ega::Olive);
    for (int y = 13 * s; y < 29 * s; ++y) {
        for (int dx = 0; dx < s; ++dx) {
            icon.Set(30 * s + dx - (s > 1 ? 1 : 0), y, Ega::White);
        }
    }
    // Thin spikes rasterise a little differently at each scale; cut the point off at the hot
    // spot's row so it ends exactly there.
    for (int y = 0; y < HotSpot.y * s; ++y) {
        for (int x = 0; x < 24 * s; ++x) {
            icon.Set(x, y, Ega::Transparent);
        }
    }
    CheckHotSpot(icon);
    return icon.Image();
}

}  // namespace art
