// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fishing draws: a small generator with the same sequence on every compiler and platform.
#pragma once

#include <cstdint>

namespace game {

// SplitMix64 with a fixed default seed; the game never seeds it from anything that varies.
class Random {
  public:
    static constexpr std::uint64_t DefaultSeed = 0x4B4C4556554E5941u;

    explicit constexpr Random(std::uint64_t seed = DefaultSeed) : state_(seed) {}

    // Next uniform value in [0, 1), with 53 random bits.
    constexpr double Next() {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t state_;
};

}  // namespace game
