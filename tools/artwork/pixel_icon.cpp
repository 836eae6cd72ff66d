// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small paletted canvas for crisp 16-colour icons.
#include "pixel_icon.h"

#include <QPainter>

#include "raster.h"

namespace art {

// Starts from a copy of this mask so the result keeps its size. The loop runs over this mask's
// pixels and indexes the other with the same i, so both masks must have equal dimensions.
Mask Mask::operator|(const Mask& o) const {
    Mask r = *this;
    for (std::size_t i = 0; i < on.size(); ++i) {
        r.on[i] = on[i] || o.on[i];
    }
    return r;
}

Mask Mask::operator&(const Mask& o) const {
    Mask r = *this;
    for (std::size_t i = 0; i < on.size(); ++i) {
        r.on[i] = on[i] && o.on[i];
    }
    return r;
}

Mask Mask::operator-(const Mask& o) const {
    Mask r = *this;
    for (std::size_t i = 0; i < on.size(); ++i) {
        r.on[i] = on[i] && !o.on[i];
    }
    return r;
}

// The canvas is square. px_ is sized from w_, so w_ has to be declared before px_ in the class:
// members initialise in declaration order.
PixelIcon::PixelIcon(int size, int scale)
    : w_(size * scale), scale_(scale), px_(std::size_t(w_) * w_, Ega::Transparent) {}

Mask PixelIcon::Shape(const QPainterPath& path) const {
    const Plane cover = Coverage(path, w_ / scale_, w_ / scale_, scale_);
    Mask m(w_, w_);
    for (int y = 0; y < w_; ++y) {
        for (int x = 0; x < w_; ++x) {
            // A pixel is either in or out, with no partial edge: half covered or more counts as
            // in.
            m.set(x, y, cover.at(x, y) >= 0.5f);
        }
    }
    return m;
}

// Turns the line into a filled outline first, so strokes pass through the same half-coverage test
// as shapes. The width is in icon units and grows with the scale.
Mask PixelIcon::Stroke(const QPainterPath& path, double width) const {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return Shape(stroker.createStroke(path));
}

// Grows the outside inwards one pixel per pass, then keeps what overlaps the mask. Thickness is in
// canvas pixels, so callers multiply by the scale; 0 gives an empty rim.
Mask PixelIcon::Rim(const Mask& m, int thickness) {
    Mask outside(m.w, m.h);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            outside.set(x, y, !m.at(x, y));
        }
    }
    // Pixels past the border count as outside, so shapes touching the edge get a rim too.
    Mask grown = outside;
    for (int t = 0; t < thickness; ++t) {
        // Each pass reads grown and writes next; updating in place would let one pass spread
        // across the whole row.
        Mask next = grown;
        for (int y = 0; y < m.h; ++y) {
            for (int x = 0; x < m.w; ++x) {
                auto out = [&](int px, int py) {
                    return px < 0 || py < 0 || px >= m.w || py >= m.h || grown.at(px, py);
                };
                if (out(x - 1, y) || out(x + 1, y) || out(x, y - 1) || out(x, y + 1)) {
                    next.set(x, y, true);
                }
            }
        }
        grown = next;
    }
    return m & grown;
}

// Only the four direct neighbours count, so a lone pixel becomes a plus of 5 after one pass and a
// diamond of 13 after two. At the border this relies on Mask::at accepting coordinates outside the
// mask.
Mask PixelIcon::Grow(const Mask& m, int thickness) {
    Mask g = m;
    for (int t = 0; t < thickness; ++t) {
        Mask next = g;
        for (int y = 0; y < m.h; ++y) {
            for (int x = 0; x < m.w; ++x) {
                if (g.at(x - 1, y) || g.at(x + 1, y) || g.at(x, y - 1) || g.at(x, y + 1)) {
                    next.set(x, y, true);
                }
            }
        }
        g = next;
    }
    return g;
}

// Overwrites whatever was there, so the order of fills decides which colour shows.
void PixelIcon::Fill(const Mask& m, Ega colour) {
    for (int y = 0; y < w_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (m.at(x, y)) {
                px_[std::size_t(y) * w_ + x] = colour;
            }
        }
    }
}

void PixelIcon::Set(int x, int y, Ega colour) {
    if (x >= 0 && y >= 0 && x < w_ && y < w_) {
        px_[std::size_t(y) * w_ + x] = colour;
    }
}

QImage PixelIcon::Image() const {
    QImage image(w_, w_, QImage::Format_Indexed8);
    // A colour's position here is the numeric value of its Ega constant, written below as the
    // pixel's index, so the two orders must match.
    image.setColorTable({
        qRgba(0, 0, 0, 0),
        qRgb(0x00, 0x00, 0x00),
        qRgb(0x80, 0x00, 0x00),
        qRgb(0x00, 0x80, 0x00),
        qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80),
        qRgb(0x80, 0x00, 0x80),
        qRgb(0x00, 0x80, 0x80),
        qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80),
        qRgb(0xFF, 0x00, 0x00),
        qRgb(0x00, 0xFF, 0x00),
        qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF),
        qRgb(0xFF, 0x00, 0xFF),
        qRgb(0x00, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF),
    });
    for (int y = 0; y < w_; ++y) {
        // Fetched per row because QImage pads rows to four bytes: 50 pixels take 52.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w_; ++x) {
            line[x] = static_cast<uchar>(px_[std::size_t(y) * w_ + x]);
        }
    }
    return image;
}

}  // namespace art
