// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the reef photograph: its colour arithmetic, the light under water, the reef
// planes painted flat and how each is lit and laid over the picture, and the scenery of
// each plane.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <functional>
#include <vector>

#include "artwork.h"
#include "noise.h"

namespace art::reef {

constexpr int ReefWidth = assets::ReefPicture.width;
constexpr int ReefHeight = assets::ReefPicture.height;

// A colour in linear floating point.
struct Rgb {
    double r, g, b;
};

inline Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb MixRgb(Rgb a, Rgb b, double t) {
    return a + (b + a * -1.0) * t;
}

// Surfaces the per-pixel pass textures differently.
enum class Material : int { None, Rock, Brain, Branch, Fan, Sponge, Weed, Sand, Polyp };

// The material map stores each pixel's material in its red channel.
inline QColor MaterialColour(Material m) {
    return QColor(static_cast<int>(m), 0, 0);
}

// The colour of open water at a point, before light shafts.
Rgb Water(double x, double y);

// Paints one reef plane: albedo colours in `colour`, material ids in `material`.
class ReefPlane {
  public:
    // A clear plane of the reef's size at the scale, its random choices drawn from `seed`.
    ReefPlane(int scale, std::uint64_t seed);

    Rng& rng() { return rng_; }

    // Fills a path flat with the colour and the material.
    void Fill(const QPainterPath& path, const QColor& albedo, Material m);

    // Fills a solid form lighter at its top and darker low down, with a dark crease around
    // it, so forms that overlap inside one plane stay apart.
    void FillLit(const QPainterPath& path, const QColor& albedo, Material m);

    // The colour with its red, green and blue multiplied by k.
    static QColor Scaled(const QColor& c, double k);

    // Strokes a path with round ends and joins in the colour and the material.
    void Stroke(const QPainterPath& path, double width, const QColor& albedo, Material m);

    // A lump of reef along the bottom: its top edge follows `top(x)`, it reaches below the picture.
    void Ridge(double x0, double x1, const std::function<double(double)>& top, const QColor& albedo,
               Material m);

    // A rounded boulder or coral head whose outline wobbles.
    QPainterPath Blob(double cx, double cy, double rx, double ry, double wobble, std::uint32_t seed,
                      bool flatBottom = false);

    // A branching coral: tapering limbs that fork a few times, paler towards the tips.
    void Branch(QPointF base, double angle, double length, double width, int depth,
                const QColor& stem, const QColor& tip, Material m);

    // A sea fan: a flat lace of fine, wandering limbs spread in a half-wheel from a short
    // stalk, with a web between them.
    void Fan(QPointF base, double radius, double tilt, const QColor& c);

    // One limb of a sea fan, wandering a little and forking into finer ones.
    void Limb(QPointF from, double angle, double length, double width, int depth, const QColor& c);

    // A frond of weed swaying up from the reef.
    void Weed(QPointF base, double height, double width, double lean, const QColor& c);

    // A cluster of tube sponges, open at the top.
    void Sponges(QPointF base, int count, double height, const QColor& c);

    // A cluster of rounded boulder corals, each head a little behind the next.
    void Boulders(QPointF base, int count, double size, const QColor& c, std::uint32_t seed);

    // The colour a share t of the way from a to b.
    static QColor MixColour(const QColor& a, const QColor& b, double t);

    // Ends painting; the plane is then ready to be composed.
    void Finish();

    const QImage& colour() const { return colour_; }
    const QImage& material() const { return material_; }

  private:
    QImage colour_;
    QImage material_;
    QPainter pc_;
    QPainter pm_;
    Rng rng_;
};

// Light and haze settings of one plane.
struct Depth {
    double haze;      // how much of the water colour covers the plane
    double hazeTop;   // extra haze for parts of the plane higher up (further away)
    double blur;      // softness, in logical pixels
    double shadow;    // darkness of the shadow it throws on what lies behind
    double caustics;  // strength of the light net on its upper faces
    double exposure;  // overall brightness of the plane
};

// Working picture in floating point, premultiplied-free (always opaque).
struct Photo {
    int w, h, scale;
    std::vector<Rgb> px;
    Rgb& at(int x, int y) { return px[std::size_t(y) * w + x]; }
    const Rgb& at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// Lights, textures and hazes one painted plane, then lays it over the picture.
void Compose(Photo& pic, const ReefPlane& plane, const Depth& d);

// The scenery of the four planes, far to near.
void PaintFar(ReefPlane& pl);
void PaintMid(ReefPlane& pl);
void PaintNear(ReefPlane& pl);
void PaintFront(ReefPlane& pl);

}  // namespace art::reef
