// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one quantity-text round trip (ToText then ToNumber) beside the bare standard
// conversions it is built on.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "state.h"

namespace {

// Values a game reaches: money, salt in tenths, counts, a countdown, a loss.
constexpr std::array<double, 8> Values = {120.0, 0.9, 1120.0, 5.0, 0.1, 10.0, -1.0, 33.3};

// The standard library alone: %.15g into a buffer and back.
void BM_StdCharsRoundTrip(benchmark::State& state) {
    char buffer[32];
    std::size_t i = 0;
    std::size_t lost = 0;
    for (auto _ : state) {
        const double x = Values[i++ % Values.size()];
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
        benchmark::DoNotOptimize(ec);
        double y = 0.0;
        std::from_chars(buffer, end, y, std::chars_format::general);
        lost += y != x;
        benchmark::DoNotOptimize(lost);
    }
    if (lost != 0) {
        state.SkipWithError("a value did not survive the round trip");
    }
}
BENCHMARK(BM_StdCharsRoundTrip);

// The game's quantity text with the given separator, writing into one reused string as
// every rule does.
void QuantityRoundTrip(benchmark::State& state, std::string_view separator) {
    std::string text;
    std::size_t i = 0;
    std::size_t lost = 0;
    for (auto _ : state) {
        const double x = Values[i++ % Values.size()];
        game::ToText(x, separator, text);
        lost += game::ToNumber(text, separator) != x;
        benchmark::DoNotOptimize(lost);
    }
    if (lost != 0) {
        state.SkipWithError("a value did not survive the round trip");
    }
}
BENCHMARK_CAPTURE(QuantityRoundTrip, point, std::string_view("."));
BENCHMARK_CAPTURE(QuantityRoundTrip, comma, std::string_view(","));

}  // namespace

BENCHMARK_MAIN();
