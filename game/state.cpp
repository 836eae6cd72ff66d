// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game state, quantity text and the counter refresh.
#include "state.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "decimal.h"

namespace game {

namespace {

constexpr std::size_t NumberBufferSize = decimal::BufferSize;

// A count as plain decimal digits: what the counters show.
struct CountText {
    explicit CountText(std::int64_t value) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        (void)ec;  // 32 bytes always hold an int64
        size = static_cast<std::size_t>(end - buffer);
    }
    std::string_view view() const { return {buffer, size}; }

    char buffer[NumberBufferSize];
    std::size_t size;
};

}  // namespace

void ToText(double x, std::string_view separator, std::string& out) {
    // Adding 0.0 turns a negative zero into a positive one, so "-0" never shows.
    x += 0.0;
    char buffer[NumberBufferSize];
    const char* end = decimal::Write15(buffer, x);
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos) {
        out.assign(digits);
        return;
    }
    out.assign(digits.substr(0, point));
    out.append(separator);
    out.append(digits.substr(point + 1));
}

std::string ToText(double x, std::string_view separator) {
    std::string out;
    ToText(x, separator, out);
    return out;
}

double ToNumber(std::string_view text, std::string_view separator) {
    const auto parse = [](const char* first, const char* last) {
        double value = 0.0;
        auto [ptr, ec] = decimal::Read(first, last, value);
        if (ec == std::errc::result_out_of_range && ptr == last) {
            // Fifteen digits of the largest doubles round up past the range; that text is
            // the game's own and reads back as the largest double of its sign, while other
            // texts out of range stay foreign.
            constexpr double Largest = std::numeric_limits<double>::max();
            static const std::string LargestText = ToText(Largest, ".");
            const std::string_view text(first, static_cast<std::size_t>(last - first));
            const bool negative = !text.empty() && text.front() == '-';
            if (text.substr(negative ? 1 : 0) == LargestText) {
                return negative ? -Largest : Largest;
            }
        }
        return ec == std::errc() && ptr == last && std::isfinite(value) ? value : 0.0;
    };
    // Whole values and point-separated texts need no rewriting.
    if (separator == "." || separator.empty() || text.find(separator) == std::string_view::npos) {
        return parse(text.data(), text.data() + text.size());
    }
    // Quantity texts are short; anything longer than the buffer is not one and reads as 0.
    char buffer[NumberBufferSize * 2];
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (length == sizeof buffer) {
            return 0.0;
        }
        if (text.substr(i, separator.size()) == separator) {
            buffer[length++] = '.';
            i += separator.size();
        } else {
            buffer[length++] = text[i++];
        }
    }
    return parse(buffer, buffer + length);
}

std::string QuantitySeparator(std::string_view system) {
    // Every byte of these is ASCII, so no byte of a longer UTF-8 character can match one.
    constexpr std::string_view Merging = "0123456789+-eE \t\n\v\f\r";
    if (system.empty() || system.find_first_of(Merging) != std::string_view::npos) {
        return ".";
    }
    return std::string(system);
}

void AddTo(std::string& quantity, double delta, std::string_view separator) {
    ToText(ToNumber(quantity, separator) + delta, separator, quantity);
}

Message StartGame(GameState& s) {
    s.Fish = 0;
    s.Worms = 50;
    return std::nullopt;
}

Message RefreshCounters(GameState& s) {
    s.FishShown = CountText(s.Fish).view();
    s.WormsShown = CountText(s.Worms).view();
    return std::nullopt;
}

bool CountersBehind(const GameState& s) {
    return s.FishShown != CountText(s.Fish).view() || s.WormsShown != CountText(s.Worms).view();
}

}  // namespace game
