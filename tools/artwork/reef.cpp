// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reef photograph: a coral reef under deep blue water, lit through the surface.
//
// Built like a stage set: open water with light shafts, then three planes of reef from far to
// near. Each plane is painted flat with QPainter (colour plus a material map), then textured,
// lit from above, hazed towards the water colour and softened per pixel before it is laid
// over what lies behind it, casting a soft shadow there. Specks of drifting matter come last.
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"
#include "raster.h"
#include "reef_parts.h"

namespace art {

namespace {

using namespace reef;

// Open water, with the sun's broken reflection showing under the surface at the very top.
Photo OpenWater(int scale) {
    const int w = ReefWidth * scale;
    const int h = ReefHeight * scale;
    Photo pic{w, h, scale, std::vector<Rgb>(std::size_t(w) * h)};
    for (int y = 0; y < h; ++y) {
        const double Y = (y + 0.5) / scale;
        for (int x = 0; x < w; ++x) {
            const double X = (x + 0.5) / scale;
            Rgb c = Water(X, Y);
            const double fade = 1.0 - SmoothStep(0.0, 140.0, Y);
            if (fade > 0.0) {
                // The underside of the waves: broad, soft bands of light flattened by the slant.
                const double ripple = std::pow(
                    1.0 - std::fabs(
                              Noise(X / 90.0, Y / 11.0 + 3.0 * Noise(X / 200.0, 0.3, 302u), 301u)),
                    4.0);
                c = c + Rgb{0.5, 0.75, 0.85} * (0.24 * fade * ripple + 0.12 * fade);
            }
            pic.at(x, y) = c;
        }
    }
    return pic;
}

// Shafts of light fanning down from the sun above the surface.
void AddLightShafts(Photo& pic) {
    const int scale = pic.scale;
    auto shafts = [](double X, double Y) {
        const double sx = 440.0;
        const double sy = -320.0;
        const double a = std::atan2(X - sx, Y - sy);
        const double n = 0.5 + 0.5 * Fbm(a * 14.0, 0.5, 3, 311u);
        const double band = std::pow(SmoothStep(0.45, 0.85, n), 1.5);
        const double depth = std::exp(-std::max(0.0, Y) / 360.0);
        const double wobble = 0.85 + 0.15 * Noise(a * 40.0, Y / 120.0, 312u);
        return band * depth * wobble;
    };

    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const double X = (x + 0.5) / scale;
            const double Y = (y + 0.5) / scale;
            pic.at(x, y) = pic.at(x, y) + Rgb{0.36, 0.62, 0.80} * (0.32 * shafts(X, Y));
        }
    }
}

// One plane of the reef: its scenery, the seed of its random choices and how it is lit.
struct ReefLayer {
    void (*paint)(ReefPlane&);
    std::uint64_t seed;
    Depth depth;
};

// The distant reef, behind the light shafts.
constexpr ReefLayer FarReef{PaintFar, 1001, {0.62, 0.12, 2.0, 0.0, 0.0, 1.0}};
// The reef in front of the shafts, from the middle distance to the camera.
constexpr ReefLayer NearerReef[] = {
    {PaintMid, 2002, {0.42, 0.2, 1.0, 0.25, 0.35, 1.2}},
    {PaintNear, 3003, {0.1, 0.26, 0.35, 0.35, 0.8, 1.6}},
    {PaintFront, 5005, {0.05, 0.0, 2.6, 0.2, 0.5, 1.1}},
};

// Paints a plane and lays it over the picture.
void AddPlane(Photo& pic, const ReefLayer& layer) {
    ReefPlane plane(pic.scale, layer.seed);
    layer.paint(plane);
    plane.Finish();
    Compose(pic, plane, layer.depth);
}

// Drifting specks: many tiny sharp ones and a few large, out of focus.
QImage Specks(int scale) {
    Rng rng(4004);
    QImage specks = NewCanvas(ReefWidth, ReefHeight, scale);
    QPainter p;
    BeginPainter(p, specks, scale);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const double x = rng.Range(0, ReefWidth);
        const double y = rng.Range(0, ReefHeight);
        const double r = 0.35 + 1.2 * std::pow(rng.Unit(), 3.0);
        const int a = static_cast<int>(60 + 150 * rng.Unit() * (1.0 - 0.5 * y / ReefHeight));
        p.setBrush(QColor(200, 230, 245, a));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, ReefWidth);
        const double y = rng.Range(0, ReefHeight * 0.8);
        const double r = rng.Range(3, 9);
        QRadialGradient g(QPointF(x, y), r);
        g.setColorAt(0.0, QColor(190, 225, 245, 26));
        g.setColorAt(0.7, QColor(190, 225, 245, 20));
        g.setColorAt(1.0, QColor(190, 225, 245, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.end();
    return specks;
}

// The camera focuses on the reef: the floor right in front of it goes soft.
void SoftenForeground(Photo& pic) {
    const int w = pic.w;
    const int h = pic.h;
    const int scale = pic.scale;
    Plane r(w, h), g(w, h), b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb& c = pic.at(x, y);
            r.at(x, y) = float(c.r);
            g.at(x, y) = float(c.g);
            b.at(x, y) = float(c.b);
        }
    }
    Blur(r, 3.2 * scale);
    Blur(g, 3.2 * scale);
    Blur(b, 3.2 * scale);
    for (int y = 0; y < h; ++y) {
        const double k = SmoothStep(636.0, 720.0, (y + 0.5) / scale);
        if (k <= 0.0) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            pic.at(x, y) = MixRgb(pic.at(x, y), Rgb{r.at(x, y), g.at(x, y), b.at(x, y)}, k);
        }
    }
}

// The finished picture: the specks over the reef, and a lens falloff towards the corners of
// the window's view.
QImage Develop(const Photo& pic, const QImage& specks) {
    const int w = pic.w;
    const int h = pic.h;
    const int scale = pic.scale;
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* sl = reinterpret_cast<const QRgb*>(specks.constScanLine(y));
        const double Y = (y + 0.5) / scale;
        for (int x = 0; x < w; ++x) {
            const double X = (x + 0.5) / scale;
            Rgb c = pic.at(x, y);
            const double sa = qAlpha(sl[x]) / 255.0;
            c = c * (1.0 - sa) +
                Rgb{qRed(sl[x]) / 255.0, qGreen(sl[x]) / 255.0, qBlue(sl[x]) / 255.0};
            // Lens falloff.
            const double vx = (X - 384.0) / 520.0;
            const double vy = (Y - 348.0) / 470.0;
            c = c * (1.0 - 0.24 * std::min(1.0, vx * vx + vy * vy));
            auto ch = [&](double v) {
                return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255);
            };
            line[x] = qRgb(ch(c.r), ch(c.g), ch(c.b));
        }
    }
    return out;
}

}  // namespace

QImage Reef(int scale) {
    Photo pic = OpenWater(scale);
    AddPlane(pic, FarReef);
    AddLightShafts(pic);
    for (const ReefLayer& layer : NearerReef) {
        AddPlane(pic, layer);
    }
    SoftenForeground(pic);
    return Develop(pic, Specks(scale));
}

}  // namespace art
