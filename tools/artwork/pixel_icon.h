// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small paletted canvas for crisp 16-colour icons built from thresholded vector shapes.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <vector>

namespace art {

// The sixteen colours of the classic desktop palette, by name, after the transparent index.
enum class Ega : unsigned char {
    Transparent,
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

// Which pixels of the icon belong to a shape.
struct Mask {
    int w = 0;
    int h = 0;
    std::vector<char> on;

    Mask(int width, int height) : w(width), h(height), on(std::size_t(width) * height, 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && on[std::size_t(y) * w + x];
    }
    void set(int x, int y, bool v) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            on[std::size_t(y) * w + x] = v;
        }
    }
    Mask operator|(const Mask& o) const;
    Mask operator&(const Mask& o) const;
    Mask operator-(const Mask& o) const;
};

// A square icon of Ega colours.
class PixelIcon {
  public:
    // An icon of logical size x size pixels, drawn at the given scale.
    PixelIcon(int size, int scale);

    // Pixels at least half covered by the path (given in logical units).
    Mask Shape(const QPainterPath& path) const;
    // Pixels at least half covered by the path stroked with a pen of the logical width.
    Mask Stroke(const QPainterPath& path, double width) const;
    // Pixels of the mask within `thickness` pixels (city-block) of a pixel outside it.
    static Mask Rim(const Mask& m, int thickness);
    // The mask grown by `thickness` pixels in the four directions, repeatedly.
    static Mask Grow(const Mask& m, int thickness);

    void Fill(const Mask& m, Ega colour);
    void Set(int x, int y, Ega colour);
    Ega At(int x, int y) const { return px_[std::size_t(y) * w_ + x]; }

    int scale() const { return scale_; }
    // The icon as an 8-bit paletted image with one fully transparent entry.
    QImage Image() const;

  private:
    int w_;
    int scale_;
    std::vector<Ega> px_;
};

}  // namespace art
