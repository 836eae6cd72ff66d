// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-level helpers shared by the picture generators.
#include "raster.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "noise.h"

namespace art {

// Turns vector shapes into pixels and works on them as float planes or 32-bit images. A path built
// by MakePath becomes a coverage mask through Coverage, which draws on a NewCanvas image with a
// painter from BeginPainter and reads the result back with AlphaOf. ShadeVolume takes such a mask,
// blurs a copy into a height field and relights the image in place. The shading and canvas code
// works on premultiplied pixels, where no colour channel may exceed alpha; StraightAlpha leaves
// that form. Sizes and points are mostly logical units multiplied by scale, but Blur takes its
// sigma in pixels.
float Plane::clamped(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return at(x, y);
}

// Steps run strictly in order because each one starts where the last ended. Move and Line read
// only `a`, and Close reads no point. A list that doesn't begin with Move starts from Qt's default
// position, the origin.
QPainterPath MakePath(std::span<const PathStep> steps) {
    QPainterPath path;
    for (const PathStep& step : steps) {
        switch (step.kind) {
            case PathStep::Move:
                path.moveTo(step.a);
                break;
            case PathStep::Line:
                path.lineTo(step.a);
                break;
            case PathStep::Cubic:
                path.cubicTo(step.a, step.b, step.c);
                break;
            case PathStep::Close:
                path.closeSubpath();
                break;
        }
    }
    return path;
}

// Stop positions are fractions of the way from `from` to `to` and must lie in 0..1, since Qt
// ignores others. A second stop at the same position replaces the first.
QLinearGradient Linear::Make() const {
    QLinearGradient gradient(from, to);
    for (const Stop& stop : stops) {
        gradient.setColorAt(stop.at, stop.colour);
    }
    return gradient;
}

QImage NewCanvas(int w, int h, int scale) {
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill stray pixels would show
    // through and count as coverage.
    image.fill(Qt::transparent);
    return image;
}

// begin() has to come first because it resets the painter's state, including hints and transform.
// The caller must end the painter before using the image's pixels, and the image must outlive it.
void BeginPainter(QPainter& p, QImage& image, int scale) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(scale, scale);
}

Plane Coverage(const QPainterPath& path, int w, int h, int scale) {
    QImage image = NewCanvas(w, h, scale);
    QPainter p;
    BeginPainter(p, image, scale);
    // Only alpha is read back, so the colour merely has to be opaque: a pixel half covered by the
    // path ends up near 0.5.
    p.fillPath(path, Qt::white);
    p.end();
    return AlphaOf(image);
}

Plane AlphaOf(const QImage& image) {
    // The cast below needs one 32-bit QRgb per pixel, which this conversion guarantees for any
    // input format.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Plane plane(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            plane.at(x, y) = static_cast<float>(qAlpha(line[x]) / 255.0);
        }
    }
    return plane;
}

namespace {

// One running-sum box blur along rows (horizontal) or columns.
void BoxPass(Plane& plane, int r, bool horizontal) {
    if (r <= 0) {
        return;
    }
    const int n = horizontal ? plane.w : plane.h;
    const int lines = horizontal ? plane.h : plane.w;
    std::vector<float> buf(static_cast<std::size_t>(n));
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        // Reads past either end repeat the edge pixel, so a shape touching the border doesn't fade
        // there as it would against zeros.
        auto get = [&](int i) {
            i = std::clamp(i, 0, n - 1);
            return horizontal ? plane.at(i, l) : plane.at(l, i);
        };
        double sum = 0.0;
        for (int i = -r; i <= r; ++i) {
            sum += get(i);
        }
        for (int i = 0; i < n; ++i) {
            buf[std::size_t(i)] = static_cast<float>(sum) * inv;
            // Sliding the window adds the entering pixel and drops the leaving one, so the cost
            // doesn't grow with r. With r = 1 and the row 0, 0, 1, 1 the sums are 0, 1, 2, 3,
            // giving 0, 1/3, 2/3, 1. Results go to buf because get() must still see the original
            // values.
            sum += get(i + r + 1) - get(i - r);
        }
        for (int i = 0; i < n; ++i) {
            (horizontal ? plane.at(i, l) : plane.at(l, i)) = buf[std::size_t(i)];
        }
    }
}

}  // namespace

void Blur(Plane& plane, double sigma) {
    if (sigma <= 0.3) {
        return;
    }
    // Three box passes of this radius approximate a Gaussian of the given sigma.
    const int r =
        std::max(1, static_cast<int>(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0) / 2.0)));
    // A sigma of 14 gives sqrt(785) / 2, about 14.01, so r is 14 and each box is 29 pixels wide.
    for (int i = 0; i < 3; ++i) {
        BoxPass(plane, r, true);
        BoxPass(plane, r, false);
    }
}

void ShadeVolume(QImage& image, const Plane& mask, int scale, double radius, double lx, double ly,
                 double lz, double strength, double gloss, QColor shadow, const Plane* relief) {
    // This is a copy, so blurring leaves the caller's mask or relief untouched. The unblurred mask
    // is still needed below to choose and weight the pixels. Mask and relief must match the
    // image's pixel size.
    Plane height = relief ? *relief : mask;
    Blur(height, radius * scale);
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= len;
    ly /= len;
    lz /= len;
    // Slopes are taken per logical unit, so both picture scales get the same relief.
    const double k = radius * 2.2;
    // The brightness of a surface facing the viewer, with normal (0, 0, 1), is the light's
    // normalised z. Dividing by it later gives such areas a factor of exactly 1, so flat parts
    // keep their painted colour apart from gloss.
    const double flat = lz;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double m = mask.at(x, y);
            if (m <= 0.0) {
                continue;
            }
            // The square root rounds the profile, so the slope is steep only near the rim.
            auto h = [&](int px, int py) {
                return std::sqrt(std::max(0.0f, height.clamped(px, py)));
            };
            const double gx = (h(x + 1, y) - h(x - 1, y)) * 0.5 * scale;
            const double gy = (h(x, y + 1) - h(x, y - 1)) * 0.5 * scale;
            // The normal leans away from rising height, hence the minus signs. Multiplying by k,
            // which grows with radius, offsets the gentler slopes a wider blur produces.
            double nx = -gx * k;
            double ny = -gy * k;
            double nz = 1.0;
            const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double ambient = 0.35;
            double factor =
                (ambient + (1.0 - ambient) * diffuse) / (ambient + (1.0 - ambient) * flat);
            // Strength and partial coverage pull the factor towards 1. For light (-0.3, -1, 1.3),
            // flat is about 0.78; a pixel turned fully away gets 0.35 / 0.857, or 0.41, which
            // strength 0.9 at full coverage softens to 0.47.
            factor = 1.0 + strength * m * (factor - 1.0);
            // A soft sheen where the surface turns towards the light.
            const double hx = lx;
            const double hy = ly;
            const double hz = lz + 1.0;
            const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            // The vector h lies halfway between the light and a viewer at (0, 0, 1), and the power
            // of 24 keeps the highlight tight. Flat areas still receive some: with lz at 0.78 the
            // sheen there is about 0.25.
            const double sheen = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 24.0);
            const QRgb c = line[x];
            const double a = qAlpha(c);
            // Shadows take on a hue of their own rather than going grey.
            auto channel = [&](int v, int dark) {
                // The pixel is premultiplied, so the shadow colour is scaled by alpha before
                // mixing: a shadow channel of 110 at alpha 128 becomes about 55. The clamp to
                // alpha below keeps brightened or glossy pixels valid.
                double out = factor >= 1.0 ? v * factor : Mix(v, dark * a / 255.0, 1.0 - factor);
                out += gloss * m * sheen * a;
                return static_cast<int>(std::clamp(std::lround(out), 0l, static_cast<long>(a)));
            };
            line[x] = qRgba(channel(qRed(c), shadow.red()), channel(qGreen(c), shadow.green()),
                            channel(qBlue(c), shadow.blue()), qAlpha(c));
        }
    }
}

void DrawFadingIn(QPainter& p, const QImage& layer, int scale, QPointF from, QPointF to) {
    // The first paint on this copy detaches it, so the caller's layer stays unchanged.
    QImage faded = layer;
    QPainter fp;
    BeginPainter(fp, faded, scale);
    // DestinationIn multiplies what is already there by the ramp's alpha and ignores its colour.
    // With a ramp from x = 214 to 231, a pixel at 222.5 keeps half its strength; outside the two
    // points the end values carry on.
    fp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient ramp(from, to);
    ramp.setColorAt(0.0, QColor(0, 0, 0, 0));
    ramp.setColorAt(1.0, QColor(0, 0, 0, 255));
    fp.fillRect(QRectF(0, 0, layer.width(), layer.height()), ramp);
    fp.end();
    p.save();
    // The layer is already in device pixels, so drawing it under the painter's logical scale would
    // enlarge it a second time. save() and restore() give the caller its transform back.
    p.resetTransform();
    p.drawImage(0, 0, faded);
    p.restore();
}

QImage StraightAlpha(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const int w = out.width();
    const int h = out.height();
    // Grow the visible colours outwards a few rings, averaging known neighbours.
    std::vector<char> known(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            known[std::size_t(y) * w + x] = qAlpha(out.pixel(x, y)) > 0;
        }
    }
    for (int ring = 0; ring < 4; ++ring) {
        // Newly filled pixels are recorded in `next` and count as known only from the following
        // ring. This keeps the result independent of scan order and lets `out` be edited in place,
        // because known pixels are read but never written. Four rings carry colour at most four
        // pixels out, diagonals included.
        std::vector<char> next = known;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                if (known[std::size_t(y) * w + x]) {
                    continue;
                }
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                            !known[std::size_t(ny) * w + nx]) {
                            continue;
                        }
                        const QRgb c = reinterpret_cast<const QRgb*>(out.constScanLine(ny))[nx];
                        r += qRed(c);
                        g += qGreen(c);
                        b += qBlue(c);
                        ++n;
                    }
                }
                if (n > 0) {
                    // Alpha stays 0, so the picture looks the same when composited normally; only
                    // the hidden colour changes.
                    line[x] = qRgba(r / n, g / n, b / n, 0);
                    next[std::size_t(y) * w + x] = 1;
                }
            }
        }
        known.swap(next);
    }
    return out;
}

void SavePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    // Quality 0 asks the PNG writer for its strongest compression.
    writer.setQuality(0);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        // A failed write ends the whole program with status 1, so callers never see an error.
        std::exit(1);
    }
}

QRgb Premultiply(double r, double g, double b, double a) {
    // Rounds to the nearest of 0..255 after clamping. Red 0.5 at alpha 0.5 gives 0.25 * 255 =
    // 63.75, stored as 64, beside an alpha of 128.
    auto c = [](double v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0)); };
    return qRgba(c(r * a), c(g * a), c(b * a), c(a));
}

}  // namespace art
