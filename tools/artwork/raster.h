// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-level helpers shared by the picture generators: float planes, blur, shading, PNG output.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <span>
#include <vector>

namespace art {

// A single-channel float image.
struct Plane {
    int w = 0;
    int h = 0;
    std::vector<float> v;

    Plane() = default;
    Plane(int width, int height, float fill = 0.0f)
        : w(width), h(height), v(std::size_t(width) * height, fill) {}
    float& at(int x, int y) { return v[std::size_t(y) * w + x]; }
    float at(int x, int y) const { return v[std::size_t(y) * w + x]; }
    // Value at a pixel, with coordinates clamped to the plane.
    float clamped(int x, int y) const;
};

// One step of an outline: a move or a line to `a`, a cubic curve through `a` and `b` to `c`,
// or the closing of the subpath.
struct PathStep {
    enum Kind { Move, Line, Cubic, Close } kind;
    QPointF a{}, b{}, c{};
};

// The outline the steps trace, in order.
QPainterPath MakePath(std::span<const PathStep> steps);

// A gradient stop.
struct Stop {
    double at;
    QColor colour;
};

// A linear gradient from `from` to `to` through the stops.
struct Linear {
    QPointF from, to;
    std::vector<Stop> stops;

    QLinearGradient Make() const;
};

// A solid pen of a colour, a width and a cap.
struct Pen {
    QColor colour;
    double width;
    Qt::PenCapStyle cap = Qt::SquareCap;

    QPen Make() const { return QPen(colour, width, Qt::SolidLine, cap); }
};

// A transparent premultiplied canvas of logical size w x h, drawn at the given scale.
QImage NewCanvas(int w, int h, int scale);

// A painter on the image with antialiasing on and logical units mapped to pixels.
void BeginPainter(QPainter& p, QImage& image, int scale);

// Coverage of a filled path (0..1 per pixel) on a canvas of logical size w x h at the scale.
Plane Coverage(const QPainterPath& path, int w, int h, int scale);

// The image's alpha channel as 0..1.
Plane AlphaOf(const QImage& image);

// Approximate Gaussian blur (three box passes) with the given sigma in pixels.
void Blur(Plane& plane, double sigma);

// Gives a flat-painted shape a rounded, lit look: treats the blurred shape mask as a height
// field and lights the pixels under it with a Lambert term (light from lx, ly, lz in picture
// space, y down): lit parts brighten, parts turned away blend towards `shadow`. radius is in
// logical units; strength 0 leaves the pixels unchanged; gloss adds a soft white sheen.
// `relief`, when given, is the shape whose height is used instead of the mask's own, so a
// body can round off smoothly into a tail that is not shaded itself.
void ShadeVolume(QImage& image, const Plane& mask, int scale, double radius, double lx, double ly,
                 double lz, double strength, double gloss, QColor shadow,
                 const Plane* relief = nullptr);

// Draws a layer (same size as the painter's device) fading in along the line from `from`,
// where it is fully transparent, to `to`, where it is fully drawn; points in logical units.
void DrawFadingIn(QPainter& p, const QImage& layer, int scale, QPointF from, QPointF to);

// Overwrites the colour of fully transparent pixels with that of their nearest visible
// neighbour (a few pixels out), so no filter that ignores alpha can pull in a dark fringe.
QImage StraightAlpha(const QImage& image);

// Writes a PNG with maximum compression and no metadata that could vary; aborts on failure.
void SavePng(const QImage& image, const QString& path);

// Premultiplied ARGB from straight components, all 0..1.
QRgb Premultiply(double r, double g, double b, double a);

}  // namespace art
