// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded pseudo-random numbers and smooth noise that come out the same on every run.
#pragma once

#include <cmath>
#include <cstdint>

#include "random.h"

namespace art {

// Seeded uniform numbers: the game's own generator, whose sequence is the same for a seed on
// every compiler (std distributions differ between library implementations).
// Draw into named locals, one statement each, whenever a call or an expression takes more
// than one number: the order of evaluating arguments and operands is unspecified, and g++
// and clang++ pick different ones. (The reef draws a call's numbers last argument first, the
// order g++ took when its committed pictures were drawn.)
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : random_(seed) {}

    // Uniform in [0, 1).
    double Unit() { return random_.Next(); }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

  private:
    game::Random random_;
};

// Well-mixed 32-bit hash of a lattice point and a seed.
inline std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Hash of a lattice point as a value in [0, 1).
inline double HashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<double>(Hash(x, y, seed) >> 8) * 0x1.0p-24;
}

// Smooth gradient noise in about [-1, 1], zero on lattice points.
inline double Noise(double x, double y, std::uint32_t seed) {
    // Sixteen evenly spread unit gradients, spelled out so no libm call is involved.
    static constexpr double Gradients[16][2] = {
        {1.0, 0.0},  {0.92388, 0.38268},   {0.70711, 0.70711},   {0.38268, 0.92388},
        {0.0, 1.0},  {-0.38268, 0.92388},  {-0.70711, 0.70711},  {-0.92388, 0.38268},
        {-1.0, 0.0}, {-0.92388, -0.38268}, {-0.70711, -0.70711}, {-0.38268, -0.92388},
        {0.0, -1.0}, {0.38268, -0.92388},  {0.70711, -0.70711},  {0.92388, -0.38268}};
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    auto corner = [&](int cx, int cy) {
        const double* g = Gradients[Hash(ix + cx, iy + cy, seed) & 15u];
        return g[0] * (dx - cx) + g[1] * (dy - cy);
    };
    auto fade = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
    const double u = fade(dx);
    const double v = fade(dy);
    const double a = corner(0, 0) + u * (corner(1, 0) - corner(0, 0));
    const double b = corner(0, 1) + u * (corner(1, 1) - corner(0, 1));
    return 1.4 * (a + v * (b - a));
}

// Fractal sum of noise octaves, about [-1, 1]; each octave uses its own seed.
inline double Fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5) {
    double sum = 0.0;
    double amp = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= gain;
        // Rotate a little between octaves so lattice artefacts do not line up.
        const double nx = 1.6 * x + 1.2 * y;
        y = -1.2 * x + 1.6 * y;
        x = nx;
    }
    return sum / norm;
}

// Ridged fractal noise in [0, 1]: sharp crests where the noise crosses zero.
inline double Ridged(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double amp = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        const double n = 1.0 - std::fabs(Noise(x, y, seed + 131u * static_cast<std::uint32_t>(i)));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5;
        const double nx = 1.6 * x + 1.2 * y;
        y = -1.2 * x + 1.6 * y;
        x = nx;
    }
    return sum / norm;
}

// Hermite step between two edges, clamped to [0, 1].
inline double SmoothStep(double e0, double e1, double x) {
    double t = (x - e0) / (e1 - e0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return t * t * (3.0 - 2.0 * t);
}

inline double Clamp01(double v) {
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

inline double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace art
