// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The light under water and how a painted plane is textured, lit, hazed and laid over the
// picture.
#include <algorithm>
#include <cmath>
#include <utility>

#include "raster.h"
#include "reef_parts.h"

namespace art::reef {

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

namespace {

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

// A plane lit and softened: its colour premultiplied by its coverage, and the coverage.
struct LitPlane {
    Plane r, g, b, alpha;
};

// Light from above: how much of the plane lies overhead at each pixel, fading with distance.
Plane Overhead(const Plane& alpha, int s) {
    const int w = alpha.w;
    const int h = alpha.h;
    Plane cover(w, h);
    const double decay = std::exp(-1.0 / (26.0 * s));
    for (int x = 0; x < w; ++x) {
        double acc = 0.0;
        for (int y = 0; y < h; ++y) {
            acc = acc * decay + alpha.at(x, y) * (1.0 - decay);
            cover.at(x, y) = static_cast<float>(acc);
        }
    }
    return cover;
}

// Textures the plane's materials and lights, hazes and softens them.
LitPlane Light(const ReefPlane& plane, const Depth& d, int s) {
    const QImage col = plane.colour();
    const QImage& mat = plane.material();
    Plane alpha = AlphaOf(col);
    const int w = alpha.w;
    const int h = alpha.h;
    const Plane cover = Overhead(alpha, s);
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
    return {std::move(r), std::move(g), std::move(b), std::move(alpha)};
}

// A soft shadow of the plane, cast down and slightly right onto what is behind it.
void CastShadow(Photo& pic, const Plane& alpha, double darkness) {
    const int w = pic.w;
    const int h = pic.h;
    const int s = pic.scale;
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
            pic.at(x, y) = pic.at(x, y) * (1.0 - darkness * shade.at(x, y));
        }
    }
}

// Lays the lit plane over the picture.
void LayOver(Photo& pic, const LitPlane& lit) {
    const int w = pic.w;
    const int h = pic.h;
    const Plane& alpha = lit.alpha;
    const Plane& r = lit.r;
    const Plane& g = lit.g;
    const Plane& b = lit.b;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double a = alpha.at(x, y);
            Rgb& p = pic.at(x, y);
            p = Rgb{r.at(x, y) + p.r * (1 - a), g.at(x, y) + p.g * (1 - a),
                    b.at(x, y) + p.b * (1 - a)};
        }
    }
}

}  // namespace

void Compose(Photo& pic, const ReefPlane& plane, const Depth& d) {
    const LitPlane lit = Light(plane, d, pic.scale);
    if (d.shadow > 0.0) {
        CastShadow(pic, lit.alpha, d.shadow);
    }
    LayOver(pic, lit);
}

}  // namespace art::reef
