// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reef photograph: a coral reef under deep blue water, lit through the surface.
//
// Built like a stage set: open water with light shafts, then three planes of reef from far to
// near. Each plane is painted flat with QPainter (colour plus a material map), then textured,
// lit from above, hazed towards the water colour and softened per pixel before it is laid
// over what lies behind it, casting a soft shadow there. Specks of drifting matter come last.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art.h"
#include "noise.h"
#include "raster.h"

namespace art {

namespace {

constexpr int ReefWidth = assets::ReefPicture.width;
constexpr int ReefHeight = assets::ReefPicture.height;

struct Rgb {
    double r, g, b;
};

Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb MixRgb(Rgb a, Rgb b, double t) {
    return a + (b + a * -1.0) * t;
}

// Surfaces the per-pixel pass textures differently.
enum class Material : int { None, Rock, Brain, Branch, Fan, Sponge, Weed, Sand, Polyp };

// The material map stores each pixel's material in its red channel.
QColor MaterialColour(Material m) {
    return QColor(static_cast<int>(m), 0, 0);
}

// The colour of open water at a point, before light shafts: paler up by the surface,
// brightest under the sun, sinking to deep navy at the bottom.
Rgb Water(double x, double y) {
    const double t = std::clamp(y / ReefHeight, 0.0, 1.0);
    const Rgb stops[] = {
        {0.32, 0.66, 0.84}, {0.13, 0.45, 0.71}, {0.05, 0.24, 0.50}, {0.015, 0.08, 0.24}};
    const double at[] = {0.0, 0.22, 0.55, 1.0};
    Rgb c = stops[3];
    for (int i = 0; i < 3; ++i) {
        if (t <= at[i + 1]) {
            c = MixRgb(stops[i], stops[i + 1], SmoothStep(at[i], at[i + 1], t));
            break;
        }
    }
    const double sun = std::exp(-std::pow((x - 430.0) / 380.0, 2.0)) * (1.0 - t);
    const double murk = Fbm(x / 260.0, y / 200.0, 3, 11u) * 0.06;
    return c * (1.0 + 0.22 * sun + murk);
}

// The light reaching a surface at height y: blue-green up high, a little warmer in the
// foreground, where less water lies between the reef and the camera.
Rgb Daylight(double y) {
    const Rgb far{0.30, 0.62, 0.95};
    const Rgb near{0.62, 0.72, 0.84};
    const double k = 1.25 - 0.55 * std::clamp(y / ReefHeight, 0.0, 1.0);
    return MixRgb(far, near, SmoothStep(520.0, 800.0, y)) * k;
}

// A net of bright lines, as the rippled surface focuses sunlight on the bottom.
double Caustics(double x, double y) {
    const double wx = x + 9.0 * Noise(x / 47.0, y / 47.0, 71u);
    const double wy = y + 9.0 * Noise(x / 47.0 + 5.2, y / 47.0 + 1.3, 72u);
    const double a = 1.0 - std::fabs(Noise(wx / 21.0, wy / 16.0, 73u));
    const double b = 1.0 - std::fabs(Noise(wx / 13.0 + 3.1, wy / 10.0 + 7.7, 74u));
    return std::pow(a, 10.0) + 0.6 * std::pow(b, 14.0);
}

// Surface texture of each material: a colour multiplier around 1.
Rgb Texture(Material material, double x, double y) {
    auto grey = [](double v) { return Rgb{v, v, v}; };
    switch (material) {
        case Material::Rock: {
            // Encrusted rock: knobbly at two scales, pitted, patched with coralline algae,
            // green turf and pale bare stone.
            const double grain = Fbm(x / 14.0, y / 14.0, 5, 21u);
            const double knobs = Ridged(x / 6.0, y / 5.0, 2, 24u);
            const double pits = SmoothStep(0.62, 0.86, Ridged(x / 26.0, y / 26.0, 3, 22u));
            const double v = 0.8 + 0.5 * grain + 0.22 * (knobs - 0.5) - 0.3 * pits +
                             0.07 * Noise(x / 2.0, y / 2.0, 23u);
            const double pink = SmoothStep(0.15, 0.45, Fbm(x / 60.0, y / 45.0, 3, 25u));
            const double turf = SmoothStep(0.1, 0.4, Fbm(x / 48.0 + 9.0, y / 40.0, 3, 26u));
            const double bare = SmoothStep(0.25, 0.5, Fbm(x / 35.0 - 4.0, y / 30.0, 3, 27u));
            Rgb tint{1.0, 1.0, 1.0};
            tint = MixRgb(tint, Rgb{1.6, 0.8, 1.05}, 0.85 * pink);
            tint = MixRgb(tint, Rgb{0.78, 1.12, 0.7}, 0.7 * turf);
            tint = MixRgb(tint, Rgb{1.18, 1.15, 1.1}, 0.6 * bare);
            return tint * v;
        }
        case Material::Brain: {
            // Meandering parallel ridges: the contour lines of a smooth, warped field.
            const double wx = x + 6.0 * Noise(x / 30.0, y / 30.0, 31u);
            const double wy = y + 6.0 * Noise(x / 30.0 + 4.0, y / 30.0, 32u);
            const double field = Fbm(wx / 36.0, wy / 24.0, 2, 33u) * 15.0;
            const double ridge = std::fabs(std::sin(field * M_PI));
            return grey(0.55 + 0.55 * SmoothStep(0.1, 0.8, ridge) +
                        0.06 * Noise(x / 2.0, y / 2.0, 34u));
        }
        case Material::Polyp: {
            // Boulder coral: a skin of tiny round polyps.
            const double bumps = Ridged(x / 2.4, y / 2.4, 1, 37u);
            return grey(0.8 + 0.35 * bumps + 0.1 * Fbm(x / 20.0, y / 20.0, 2, 38u));
        }
        case Material::Branch:
            return grey(0.9 + 0.22 * Noise(x / 2.6, y / 2.6, 41u) +
                        0.1 * Fbm(x / 14.0, y / 14.0, 2, 42u));
        case Material::Fan: {
            // The web between the limbs is a lace of small holes.
            const double lace = SmoothStep(0.55, 0.8, Ridged(x / 3.2, y / 3.2, 1, 52u));
            return grey(0.9 + 0.15 * Noise(x / 3.0, y / 3.0, 51u) + 0.35 * lace);
        }
        case Material::Sponge: {
            const double pores = SmoothStep(0.72, 0.92, Ridged(x / 4.0, y / 4.0, 2, 61u));
            return grey(0.95 + 0.15 * Noise(x / 9.0, y / 9.0, 62u) - 0.35 * pores);
        }
        case Material::Weed:
            return grey(0.88 + 0.18 * Noise(x / 3.0, y / 16.0, 81u));
        case Material::Sand: {
            const double warp = 4.0 * Fbm(x / 80.0, y / 30.0, 3, 91u);
            const double ripple = std::sin(x / 14.0 + warp + y / 9.0);
            const double fade = 1.0 - 0.45 * SmoothStep(640.0, 800.0, y);
            return grey((0.9 + 0.04 * ripple + 0.12 * Fbm(x / 6.0, y / 4.0, 2, 93u) +
                         0.03 * Noise(x / 1.8, y / 1.8, 92u)) *
                        fade);
        }
        default:
            return grey(1.0);
    }
}

// Paints one reef plane: albedo colours in `colour`, material ids in `material`.
class ReefPlane {
  public:
    ReefPlane(int scale, std::uint64_t seed)
        : colour_(NewCanvas(ReefWidth, ReefHeight, scale)),
          material_(ReefWidth * scale, ReefHeight * scale, QImage::Format_RGB32),
          rng_(seed) {
        material_.fill(Qt::black);
        BeginPainter(pc_, colour_, scale);
        pm_.begin(&material_);
        pm_.scale(scale, scale);
    }

    Rng& rng() { return rng_; }

    void Fill(const QPainterPath& path, const QColor& albedo, Material m) {
        pc_.fillPath(path, albedo);
        pm_.fillPath(path, MaterialColour(m));
    }

    // Fills a solid form lighter at its top and darker low down, with a dark crease around
    // it, so forms that overlap inside one plane stay apart.
    void FillLit(const QPainterPath& path, const QColor& albedo, Material m) {
        const QRectF box = path.boundingRect();
        QLinearGradient g(0, box.top(), 0, box.top() + std::min(box.height(), 150.0));
        g.setColorAt(0.0, Scaled(albedo, 1.3));
        g.setColorAt(0.45, albedo);
        g.setColorAt(1.0, Scaled(albedo, 0.55));
        pc_.fillPath(path, g);
        pc_.strokePath(path, QPen(Scaled(albedo, 0.45), 1.1));
        pm_.fillPath(path, MaterialColour(m));
    }

    static QColor Scaled(const QColor& c, double k) {
        auto ch = [k](int v) { return std::clamp(static_cast<int>(v * k), 0, 255); };
        return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
    }

    void Stroke(const QPainterPath& path, double width, const QColor& albedo, Material m) {
        const QPen pen(albedo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pc_.strokePath(path, pen);
        pm_.strokePath(path,
                       QPen(MaterialColour(m), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // A lump of reef along the bottom: its top edge follows `top(x)`, it reaches below the picture.
    void Ridge(double x0, double x1, const std::function<double(double)>& top, const QColor& albedo,
               Material m) {
        QPainterPath p;
        p.moveTo(x0, ReefHeight + 20);
        for (double x = x0; x <= x1; x += 2.0) {
            p.lineTo(x, top(x));
        }
        p.lineTo(x1, ReefHeight + 20);
        p.closeSubpath();
        FillLit(p, albedo, m);
    }

    // A rounded boulder or coral head whose outline wobbles.
    QPainterPath Blob(double cx, double cy, double rx, double ry, double wobble, std::uint32_t seed,
                      bool flatBottom = false) {
        QPainterPath p;
        for (int i = 0; i <= 96; ++i) {
            const double a = i * 2.0 * M_PI / 96.0;
            const double n = 1.0 + wobble * Fbm(std::cos(a) * 1.6, std::sin(a) * 1.6, 3, seed);
            double y = cy + std::sin(a) * ry * n;
            if (flatBottom && y > cy) {
                y = cy + (y - cy) * 0.35;
            }
            const QPointF pt(cx + std::cos(a) * rx * n, y);
            if (i == 0) {
                p.moveTo(pt);
            } else {
                p.lineTo(pt);
            }
        }
        p.closeSubpath();
        return p;
    }

    // A branching coral: tapering limbs that fork a few times, paler towards the tips.
    void Branch(QPointF base, double angle, double length, double width, int depth,
                const QColor& stem, const QColor& tip, Material m) {
        const double bend = rng_.Range(-0.25, 0.25);
        const QPointF dir(std::sin(angle), -std::cos(angle));
        const QPointF side(-dir.y(), dir.x());
        const QPointF end = base + dir * length + side * (bend * length * 0.5);
        const QPointF mid = base + dir * (length * 0.5) + side * (bend * length * 0.4);
        const int pieces = 4;
        for (int i = 0; i < pieces; ++i) {
            const double t0 = i / double(pieces);
            const double t1 = (i + 1) / double(pieces);
            auto at = [&](double t) {
                return base * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + end * (t * t);
            };
            QPainterPath seg;
            seg.moveTo(at(t0));
            seg.lineTo(at(t1));
            const double w = width * (1.0 - 0.3 * t1);
            const double tint = depth == 0 ? t1 : 0.0;
            Stroke(seg, w, MixColour(stem, tip, tint * 0.8), m);
        }
        if (depth <= 0) {
            QPainterPath cap;
            cap.addEllipse(end, width * 0.55, width * 0.55);
            Fill(cap, tip, m);
            return;
        }
        const int children = rng_.Unit() < 0.3 ? 3 : 2;
        for (int c = 0; c < children; ++c) {
            const double spread = children == 3 ? (c - 1) * 0.5 : (c == 0 ? -0.4 : 0.4);
            Branch(end, angle + spread + rng_.Range(-0.15, 0.15), length * rng_.Range(0.62, 0.8),
                   width * 0.72, depth - 1, stem, tip, m);
        }
    }

    // A sea fan: a flat lace of fine, wandering limbs spread in a half-wheel from a short
    // stalk, with a web between them.
    void Fan(QPointF base, double radius, double tilt, const QColor& c) {
        const QPointF hub = base + QPointF(0, -radius * 0.1);
        QPainterPath stalk;
        stalk.moveTo(base);
        stalk.lineTo(hub);
        Stroke(stalk, 3.2, c, Material::Fan);
        QPainterPath web;
        web.moveTo(hub);
        for (int i = 0; i <= 48; ++i) {
            const double a = tilt - 1.2 + 2.4 * i / 48.0;
            const double r = radius * (0.84 + 0.12 * Noise(i * 0.25, 0.5, 77u));
            web.lineTo(hub + QPointF(std::sin(a) * r, -std::cos(a) * r * 0.9));
        }
        web.closeSubpath();
        QColor veil = c;
        veil.setAlphaF(0.42f);
        Fill(web, veil, Material::Fan);
        const int stems = 9;
        for (int i = 0; i < stems; ++i) {
            const double a = tilt - 1.05 + 2.1 * i / (stems - 1) + rng_.Range(-0.05, 0.05);
            Limb(hub, a, radius * rng_.Range(0.22, 0.3), 2.2, 4, c);
        }
    }

    // One limb of a sea fan, wandering a little and forking into finer ones.
    void Limb(QPointF from, double angle, double length, double width, int depth, const QColor& c) {
        angle += rng_.Range(-0.12, 0.12);
        const QPointF dir(std::sin(angle), -std::cos(angle) * 0.9);
        const QPointF side(-dir.y(), dir.x());
        const QPointF to = from + dir * length;
        QPainterPath seg;
        seg.moveTo(from);
        seg.quadTo(from + dir * (length * 0.5) + side * rng_.Range(-0.25, 0.25) * length, to);
        Stroke(seg, width, c, Material::Fan);
        if (depth > 0) {
            Limb(to, angle - rng_.Range(0.06, 0.2), length * rng_.Range(0.8, 0.95), width * 0.72,
                 depth - 1, c);
            Limb(to, angle + rng_.Range(0.06, 0.2), length * rng_.Range(0.8, 0.95), width * 0.72,
                 depth - 1, c);
        }
    }

    // A frond of weed swaying up from the reef.
    void Weed(QPointF base, double height, double width, double lean, const QColor& c) {
        const double phase = rng_.Range(0, 2 * M_PI);
        std::vector<QPointF> left, right;
        const int n = 28;
        for (int i = 0; i <= n; ++i) {
            const double t = i / double(n);
            const double x =
                base.x() + lean * height * t * t + 0.12 * height * t * std::sin(phase + t * 5.0);
            const double y = base.y() - height * t;
            const double w = width * std::sqrt(std::sin(M_PI * std::min(0.98, t * 0.9 + 0.05))) *
                             (1.0 - 0.5 * t);
            left.emplace_back(x - w / 2, y);
            right.emplace_back(x + w / 2, y);
        }
        QPainterPath p;
        p.moveTo(left.front());
        for (const QPointF& q : left) {
            p.lineTo(q);
        }
        for (auto it = right.rbegin(); it != right.rend(); ++it) {
            p.lineTo(*it);
        }
        p.closeSubpath();
        Fill(p, c, Material::Weed);
    }

    // A cluster of tube sponges, open at the top.
    void Sponges(QPointF base, int count, double height, const QColor& c) {
        for (int i = 0; i < count; ++i) {
            const double w = rng_.Range(9, 15);
            const double h = height * rng_.Range(0.55, 1.0);
            const double x = base.x() + (i - count / 2.0) * w * 0.95 + rng_.Range(-3, 3);
            const double tilt = rng_.Range(-0.15, 0.15);
            QPainterPath tube;
            tube.moveTo(x - w / 2, base.y());
            tube.lineTo(x - w / 2 + tilt * h, base.y() - h);
            tube.lineTo(x + w / 2 + tilt * h, base.y() - h);
            tube.lineTo(x + w / 2, base.y());
            tube.closeSubpath();
            tube.addEllipse(QPointF(x + tilt * h, base.y() - h), w / 2, w / 5);
            // Rounded like a pipe: lit left of centre, dark at both flanks.
            QLinearGradient round(x - w / 2, 0, x + w / 2, 0);
            round.setColorAt(0.0, Scaled(c, 0.5));
            round.setColorAt(0.35, Scaled(c, 1.15));
            round.setColorAt(0.6, c);
            round.setColorAt(1.0, Scaled(c, 0.45));
            pc_.fillPath(tube.simplified(), round);
            pm_.fillPath(tube.simplified(), MaterialColour(Material::Sponge));
            QPainterPath mouth;
            mouth.addEllipse(QPointF(x + tilt * h, base.y() - h + 0.5), w / 2 - 2.0, w / 5 - 1.0);
            Fill(mouth, MixColour(c, QColor(20, 10, 10), 0.75), Material::Sponge);
        }
    }

    // A cluster of rounded boulder corals, each head a little behind the next.
    void Boulders(QPointF base, int count, double size, const QColor& c, std::uint32_t seed) {
        for (int i = 0; i < count; ++i) {
            const double r = size * rng_.Range(0.5, 1.0);
            const double x = base.x() + (i - count / 2.0) * size * 0.9 + rng_.Range(-4, 4);
            const double y = base.y() - r * 0.4 + rng_.Range(-4, 4);
            FillLit(Blob(x, y, r, r * 0.72, 0.12, seed + static_cast<std::uint32_t>(i), true),
                    MixColour(c, QColor(200, 190, 160), rng_.Unit() * 0.4), Material::Polyp);
        }
    }

    static QColor MixColour(const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(
            float(Mix(a.redF(), b.redF(), t)), float(Mix(a.greenF(), b.greenF(), t)),
            float(Mix(a.blueF(), b.blueF(), t)), float(Mix(a.alphaF(), b.alphaF(), t)));
    }

    void Finish() {
        pc_.end();
        pm_.end();
    }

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
struct Picture {
    int w, h, scale;
    std::vector<Rgb> px;
    Rgb& at(int x, int y) { return px[std::size_t(y) * w + x]; }
};

// Lights, textures and hazes one painted plane, then lays it over the picture.
void Compose(Picture& pic, const ReefPlane& plane, const Depth& d) {
    const int w = pic.w;
    const int h = pic.h;
    const int s = pic.scale;
    const QImage col = plane.colour();
    const QImage& mat = plane.material();
    Plane alpha = AlphaOf(col);

    // Light from above: how much of the plane lies overhead, fading with distance.
    Plane cover(w, h);
    const double decay = std::exp(-1.0 / (26.0 * s));
    for (int x = 0; x < w; ++x) {
        double acc = 0.0;
        for (int y = 0; y < h; ++y) {
            acc = acc * decay + alpha.at(x, y) * (1.0 - decay);
            cover.at(x, y) = static_cast<float>(acc);
        }
    }

    Plane r(w, h), g(w, h), b(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* cl = reinterpret_cast<const QRgb*>(col.constScanLine(y));
        const auto* ml = reinterpret_cast<const QRgb*>(mat.constScanLine(y));
        const double Y = (y + 0.5) / s;
        const Rgb light = Daylight(Y);
        for (int x = 0; x < w; ++x) {
            const double a = alpha.at(x, y);
            if (a <= 0.0) {
                continue;
            }
            const double X = (x + 0.5) / s;
            const Rgb albedo{qRed(cl[x]) / 255.0 / a, qGreen(cl[x]) / 255.0 / a,
                             qBlue(cl[x]) / 255.0 / a};
            const auto m = static_cast<Material>(qRed(ml[x]));
            const double occ = cover.at(x, y);
            const double top = std::clamp(1.0 - occ * 1.25, 0.0, 1.0);
            const double lit = 0.72 + 0.7 * std::pow(top, 0.8);
            Rgb c = albedo * light * Texture(m, X, Y) * (lit * d.exposure);
            c = c + Rgb{0.55, 0.85, 1.0} * (d.caustics * Caustics(X, Y) * top * top);
            const double haze =
                std::clamp(d.haze + d.hazeTop * (1.0 - SmoothStep(430.0, 800.0, Y)), 0.0, 1.0);
            c = MixRgb(c, Water(X, Y), haze);
            r.at(x, y) = static_cast<float>(c.r * a);
            g.at(x, y) = static_cast<float>(c.g * a);
            b.at(x, y) = static_cast<float>(c.b * a);
        }
    }
    Blur(r, d.blur * s);
    Blur(g, d.blur * s);
    Blur(b, d.blur * s);
    Blur(alpha, d.blur * s);

    // Soft shadow, cast down and slightly right of the plane onto what is behind.
    if (d.shadow > 0.0) {
        Plane shade(w, h);
        const int dy = 10 * s;
        const int dx = 3 * s;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                shade.at(x, y) = alpha.clamped(x - dx, y - dy);
            }
        }
        Blur(shade, 9.0 * s);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pic.at(x, y) = pic.at(x, y) * (1.0 - d.shadow * shade.at(x, y));
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double a = alpha.at(x, y);
            Rgb& p = pic.at(x, y);
            p = Rgb{r.at(x, y) + p.r * (1 - a), g.at(x, y) + p.g * (1 - a),
                    b.at(x, y) + p.b * (1 - a)};
        }
    }
}

// Distant reef: a low, hazy line of hills and coral heads.
void PaintFar(ReefPlane& pl) {
    const QColor rock(120, 130, 140);
    pl.Ridge(
        -20, ReefWidth + 20,
        [](double x) {
            // A long low line with a tall, distant pinnacle towards the right.
            return 478 + 34 * Fbm(x / 210.0, 0.3, 4, 101u) -
                   40 * std::exp(-std::pow((x - 140) / 120.0, 2)) -
                   130 * std::exp(-std::pow((x - 560) / 46.0, 2)) -
                   40 * std::exp(-std::pow((x - 700) / 110.0, 2)) +
                   10 * Fbm(x / 30.0, 0.7, 3, 102u);
        },
        rock, Material::Rock);
    for (int i = 0; i < 14; ++i) {
        const double x = 30 + i * 66 + pl.rng().Range(-20, 20);
        const double y = 488 + 30 * Fbm(x / 210.0, 0.3, 4, 101u) -
                         40 * std::exp(-std::pow((x - 140) / 120.0, 2));
        pl.Fill(pl.Blob(x, y - 4, pl.rng().Range(16, 34), pl.rng().Range(10, 18), 0.2, 200u + i),
                rock, Material::Brain);
    }
}

// Middle distance: a ridge with a coral bommie, coral heads and branching silhouettes.
void PaintMid(ReefPlane& pl) {
    // A loose school of small fish, in the middle distance.
    Rng& rng = pl.rng();
    for (int i = 0; i < 34; ++i) {
        const double x = 470 + 90 * rng.Range(-1, 1) * rng.Unit() + i * 2.0;
        const double y = 330 + 30 * rng.Range(-1, 1) * rng.Unit() - i * 0.6;
        const double len = rng.Range(4.0, 6.5);
        QPainterPath f;
        f.addEllipse(QPointF(x, y), len / 2, len / 5);
        f.moveTo(x + len / 2 - 0.5, y);
        f.lineTo(x + len / 2 + 1.8, y - 1.3);
        f.lineTo(x + len / 2 + 1.8, y + 1.3);
        f.closeSubpath();
        pl.Fill(f.simplified(), QColor(70, 80, 100), Material::None);
    }
    const QColor rock(140, 132, 122);
    auto top = [](double x) {
        return 540 + 26 * Fbm(x / 150.0, 1.7, 4, 111u) -
               44 * std::exp(-std::pow((x - 30) / 90.0, 2));
    };
    pl.Ridge(-20, ReefWidth + 20, top, rock, Material::Rock);
    // The bommie: a tower of coral heads standing off the ridge.
    QPainterPath tower;
    tower.moveTo(392, 560);
    tower.cubicTo(404, 520, 412, 480, 424, 456);
    tower.cubicTo(440, 440, 470, 440, 486, 458);
    tower.cubicTo(496, 486, 500, 524, 520, 560);
    tower.closeSubpath();
    pl.FillLit(tower, rock, Material::Rock);
    const QPointF heads[] = {{430, 452}, {466, 446}, {448, 438}, {490, 470}, {414, 480}};
    for (int i = 0; i < 5; ++i) {
        pl.FillLit(pl.Blob(heads[i].x(), heads[i].y(), 20 - i * 1.5, 11 - i * 0.8, 0.25, 121u + i),
                   ReefPlane::MixColour(rock, QColor(180, 160, 120), 0.5 + i / 10.0),
                   Material::Brain);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = 150 + i * 60 + pl.rng().Range(-18, 18);
        if (std::fabs(x - 450) < 45) {
            continue;
        }
        pl.FillLit(
            pl.Blob(x, top(x) + 2, pl.rng().Range(14, 26), pl.rng().Range(8, 14), 0.2, 130u + i),
            QColor(150, 140, 115), Material::Brain);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 190 + i * 95 + pl.rng().Range(-25, 25);
        pl.Branch(QPointF(x, top(x) + 6), pl.rng().Range(-0.2, 0.2), 18, 5.0, 3,
                  QColor(150, 135, 165), QColor(195, 185, 215), Material::Branch);
    }
    pl.Fan(QPointF(560, top(560) + 4), 40, 0.1, QColor(160, 95, 160));
    pl.Fan(QPointF(300, top(300) + 4), 34, -0.1, QColor(150, 100, 150));
}

// The foreground reef: boulder piles left and right, corals, sponges, weed and sand.
void PaintNear(ReefPlane& pl) {
    const QColor rock(136, 124, 108);
    const QColor mossy(112, 130, 92);
    Rng& rng = pl.rng();

    // Left pile, high on the left and stepping down towards the middle.
    pl.Ridge(
        -20, 340,
        [](double x) {
            return 660 - 270 * std::exp(-std::pow((x - 50) / 150.0, 2)) +
                   14 * Fbm(x / 40.0, 2.0, 4, 141u);
        },
        rock, Material::Rock);
    const struct {
        double x, y, rx, ry;
        bool moss;
    } leftRocks[] = {{40, 430, 72, 56, false}, {150, 470, 62, 44, true}, {228, 540, 54, 36, false},
                     {96, 520, 66, 46, false}, {10, 560, 60, 46, true},  {300, 600, 58, 32, false}};
    std::uint32_t seed = 150;
    for (const auto& r : leftRocks) {
        pl.FillLit(pl.Blob(r.x, r.y, r.rx, r.ry, 0.2, seed++),
                   r.moss ? ReefPlane::MixColour(rock, mossy, 0.6) : rock, Material::Rock);
    }

    // Right pile.
    pl.Ridge(
        540, ReefWidth + 20,
        [](double x) {
            return 660 - 270 * std::exp(-std::pow((x - 850) / 170.0, 2)) +
                   14 * Fbm(x / 40.0, 3.0, 4, 142u);
        },
        rock, Material::Rock);
    const QPointF rightRocks[] = {{770, 470}, {860, 420}, {680, 540}, {620, 590}};
    for (const QPointF& r : rightRocks) {
        pl.FillLit(pl.Blob(r.x(), r.y(), rng.Range(50, 80), rng.Range(34, 50), 0.2, seed++), rock,
                   Material::Rock);
    }

    // Sand floor in front of the piles' feet.
    pl.Ridge(
        -20, ReefWidth + 20, [](double x) { return 638 + 12 * Fbm(x / 70.0, 4.0, 3, 140u); },
        QColor(200, 188, 156), Material::Sand);

    // Rubble along the bottom between the piles, and stones scattered over the sand so its
    // edge never runs straight.
    for (int i = 0; i < 12; ++i) {
        const double x = 240 + i * 36 + rng.Range(-10, 10);
        pl.FillLit(
            pl.Blob(x, 628 + rng.Range(-6, 10), rng.Range(16, 30), rng.Range(10, 16), 0.25, seed++),
            ReefPlane::MixColour(rock, QColor(150, 150, 140), rng.Unit() * 0.5), Material::Rock);
    }
    for (int i = 0; i < 26; ++i) {
        // Mostly near the feet of the two piles, bigger the nearer they lie.
        const double side = rng.Unit() < 0.5 ? rng.Range(-20, 330) : rng.Range(560, ReefWidth + 20);
        const double x = rng.Unit() < 0.75 ? side : rng.Range(300, 600);
        const double y = rng.Range(640, 730);
        const double r = rng.Range(5, 13) * (0.6 + (y - 636) / 110.0);
        const double rx = r * rng.Range(1.0, 1.8);
        // A soft dark patch on the sand under each stone.
        QPainterPath contact;
        contact.addEllipse(QPointF(x + 2, y + r * 0.3), rx * 1.25, r * 0.45);
        pl.Fill(contact, QColor(30, 30, 40, 110), Material::Sand);
        pl.FillLit(pl.Blob(x, y, rx, r, 0.3, seed++, true),
                   ReefPlane::MixColour(rock, QColor(170, 165, 150), rng.Unit() * 0.6),
                   Material::Rock);
    }

    // Brain corals, domed with meandering grooves.
    pl.FillLit(pl.Blob(92, 384, 60, 34, 0.08, 160u, true), QColor(206, 186, 124), Material::Brain);
    pl.FillLit(pl.Blob(312, 590, 46, 27, 0.08, 161u, true), QColor(210, 176, 136), Material::Brain);
    pl.FillLit(pl.Blob(676, 456, 44, 26, 0.08, 162u, true), QColor(186, 194, 136), Material::Brain);
    pl.FillLit(pl.Blob(205, 506, 30, 18, 0.08, 163u, true), QColor(196, 160, 150), Material::Brain);

    // Sea fans standing on the piles.
    pl.Fan(QPointF(150, 436), 96, -0.1, QColor(196, 84, 156));
    pl.Fan(QPointF(770, 428), 84, 0.15, QColor(176, 74, 166));

    // Boulder corals and branching corals in the middle ground.
    pl.Boulders(QPointF(486, 606), 4, 30, QColor(128, 140, 104), 170u);
    pl.Boulders(QPointF(150, 560), 3, 26, QColor(150, 124, 112), 175u);
    for (int i = 0; i < 5; ++i) {
        pl.Branch(QPointF(372 + i * 12, 622), -0.6 + i * 0.3, 28, 7.0, 3, QColor(176, 156, 196),
                  QColor(232, 222, 246), Material::Branch);
    }
    for (int i = 0; i < 3; ++i) {
        pl.Branch(QPointF(236 + i * 14, 520 + i * 4), -0.4 + i * 0.4, 20, 5.5, 3,
                  QColor(160, 176, 206), QColor(220, 236, 250), Material::Branch);
    }
    for (int i = 0; i < 3; ++i) {
        pl.Branch(QPointF(612 + i * 12, 574), -0.3 + i * 0.3, 22, 6.0, 3, QColor(206, 156, 150),
                  QColor(246, 216, 206), Material::Branch);
    }

    // Tube sponges.
    pl.Sponges(QPointF(552, 606), 4, 62, QColor(230, 140, 76));
    pl.Sponges(QPointF(36, 396), 3, 30, QColor(176, 126, 196));

    // Weed.
    const QColor weed(104, 156, 72);
    for (int i = 0; i < 6; ++i) {
        pl.Weed(QPointF(268 + i * 7, 566 + rng.Range(0, 8)), rng.Range(36, 70), rng.Range(5, 8),
                rng.Range(-0.15, 0.2), weed);
    }
    for (int i = 0; i < 5; ++i) {
        pl.Weed(QPointF(420 + i * 8, 632), rng.Range(30, 56), rng.Range(4, 7),
                rng.Range(-0.1, 0.25), ReefPlane::MixColour(weed, QColor(150, 130, 60), 0.4));
    }
    for (int i = 0; i < 7; ++i) {
        pl.Weed(QPointF(700 + i * 9, 446 + rng.Range(0, 10)), rng.Range(60, 120), rng.Range(6, 9),
                rng.Range(-0.2, 0.1), weed);
    }
}

// Out-of-focus rubble right in front of the camera, along the bottom edge.
void PaintFront(ReefPlane& pl) {
    Rng& rng = pl.rng();
    std::uint32_t seed = 500;
    for (int i = 0; i < 14; ++i) {
        const double x = i * 72 + rng.Range(-20, 20);
        pl.FillLit(pl.Blob(x, 800 + rng.Range(-10, 30), rng.Range(50, 90), rng.Range(40, 70), 0.25,
                           seed++),
                   QColor(120, 110, 100), Material::Rock);
    }
    pl.Fan(QPointF(880, 800), 130, -0.3, QColor(150, 70, 120));
    for (int i = 0; i < 6; ++i) {
        pl.Weed(QPointF(30 + i * 10, 790), rng.Range(80, 140), rng.Range(8, 12),
                rng.Range(0.0, 0.3), QColor(90, 130, 70));
    }
}

}  // namespace

QImage Reef(int scale) {
    const int w = ReefWidth * scale;
    const int h = ReefHeight * scale;
    Picture pic{w, h, scale, std::vector<Rgb>(std::size_t(w) * h)};

    // Open water, with the sun's broken reflection showing under the surface at the very top.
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

    // Shafts of light fanning down from the sun above the surface.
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

    ReefPlane far(scale, 1001);
    PaintFar(far);
    far.Finish();
    Compose(pic, far, Depth{0.62, 0.12, 2.0, 0.0, 0.0, 1.0});

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double X = (x + 0.5) / scale;
            const double Y = (y + 0.5) / scale;
            pic.at(x, y) = pic.at(x, y) + Rgb{0.36, 0.62, 0.80} * (0.32 * shafts(X, Y));
        }
    }

    ReefPlane mid(scale, 2002);
    PaintMid(mid);
    mid.Finish();
    Compose(pic, mid, Depth{0.42, 0.2, 1.0, 0.25, 0.35, 1.2});

    ReefPlane near(scale, 3003);
    PaintNear(near);
    near.Finish();
    Compose(pic, near, Depth{0.1, 0.26, 0.35, 0.35, 0.8, 1.6});

    ReefPlane front(scale, 5005);
    PaintFront(front);
    front.Finish();
    Compose(pic, front, Depth{0.05, 0.0, 2.6, 0.2, 0.5, 1.1});

    // Drifting specks: many tiny sharp ones and a few large, out of focus.
    Rng rng(4004);
    QImage specks = NewCanvas(ReefWidth, ReefHeight, scale);
    {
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
    }

    // The camera focuses on the reef: the floor right in front of it goes soft.
    {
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
            // Lens falloff towards the corners of the window's view.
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

}  // namespace art
