// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quantity text: how the game writes numbers and reads them back, under several separators.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <string_view>

#include "decimal.h"
#include "state.h"

namespace {

using game::AddTo;
using game::ToNumber;
using game::ToText;

// Writes "." in tests as the separator under test.
std::string With(std::string text, const std::string& separator) {
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

class QuantityText : public ::testing::TestWithParam<std::string> {};

TEST_P(QuantityText, WritesNumbersAsTheGameShowsThem) {
    const std::string& sep = GetParam();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {110, "110"},
        {0, "0"},
        {1120, "1120"},
        {0.9, "0.9"},
        {-1, "-1"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.6, "123456789012346"},
        {1 - 0.1 * 9, "0.1"},
        {1e-300 * 1e-300, "0"},
        // Rounded to 15 digits, the largest doubles lie just past the range.
        {std::numeric_limits<double>::max(), "1.79769313486232e+308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486232e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value, sep), With(c.text, sep)) << "value " << c.value;
        const std::string text = With(c.text, sep);
        EXPECT_EQ(ToText(ToNumber(text, sep), sep), text) << "round trip of " << c.text;
    }
    constexpr double Largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ToNumber(With("1.79769313486232e+308", sep), sep), Largest);
    EXPECT_EQ(ToNumber(With("-1.79769313486232e+308", sep), sep), -Largest);
}

TEST_P(QuantityText, OneStepOnTextsOfTheGame) {
    const std::string& sep = GetParam();
    struct Case {
        const char* before;
        double delta;
        const char* after;
    };
    const Case cases[] = {
        {"120", -10, "110"}, {"0", 5, "5"},   {"120", 1000, "1120"}, {"1", -0.1, "0.9"},
        {"0", 1, "1"},       {"0", -1, "-1"}, {"0.1", -0.1, "0"},    {"10", -1, "9"},
    };
    for (const Case& c : cases) {
        std::string text = With(c.before, sep);
        AddTo(text, c.delta, sep);
        EXPECT_EQ(text, With(c.after, sep)) << c.before << " + " << c.delta;
    }
}

TEST_P(QuantityText, TenPortionsOfSaltFromOneKilogramLeaveExactlyNothing) {
    const std::string& sep = GetParam();
    const char* expected[] = {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"};
    std::string salt = "1";
    for (const char* next : expected) {
        ASSERT_GE(ToNumber(salt, sep), 0.1) << "salt " << salt << " should still give a portion";
        AddTo(salt, -0.1, sep);
        EXPECT_EQ(salt, With(next, sep));
    }
    EXPECT_LT(ToNumber(salt, sep), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Separators, QuantityText,
                         ::testing::Values(std::string("."), std::string(","),
                                           std::string("\u066B")),
                         [](const auto& info) {
                             return info.index == 0   ? "Point"
                                    : info.index == 1 ? "Comma"
                                                      : "Arabic";
                         });

// Windows lets a user type any decimal symbol of up to three characters; only those that read
// back as written are used.
TEST(QuantitySeparator, KeepsASeparatorThatReadsBackAndOtherwiseUsesThePoint) {
    struct Case {
        const char* system;
        const char* used;
    };
    const Case cases[] = {
        {".", "."},   {",", ","},   {"\u066B", "\u066B"}, {"'", "'"},       {"abc", "abc"},
        {".,", ".,"}, {"", "."},    {"5", "."},           {"0", "."},       {"-", "."},
        {"+", "."},   {"e", "."},   {"E", "."},           {" ", "."},       {"\t", "."},
        {",5", "."},  {"a-b", "."}, {"de", "."},          {"\u066B9", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::QuantitySeparator(c.system), c.used)
            << "system separator '" << c.system << "'";
    }
}

// With the separator chosen, every kind of value the game can hold reads back as written.
TEST(QuantitySeparator, EveryValueReadsBackWithTheChosenSeparator) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const double values[] = {0.9, 125, -1, 120, 0.1, 1e20, 1.5e-7, -0.25, 32767, 1e15, 1e-300,
                             -1e20, Largest};
    for (const char* system : {".", ",", "\u066B", "abc", "", "5", "-", "e", " ", "1,"}) {
        const std::string sep = game::QuantitySeparator(system);
        for (double value : values) {
            EXPECT_EQ(ToNumber(ToText(value, sep), sep), ToNumber(ToText(value, "."), "."))
                << value << " with system separator '" << system << "'";
        }
    }
}

// A text without a separator is read as it stands, whatever the separator.
TEST(QuantityTextReading, AnEmptySeparatorReadsWholeAndPointTexts) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c :
         {Case{"12", 12}, Case{"0.9", 0.9}, Case{"-1", -1}, Case{"1e+20", 1e20}, Case{"x", 0}}) {
        EXPECT_EQ(ToNumber(c.text, ""), c.value) << c.text;
    }
}

TEST(QuantityTextReading, ForeignTextReadsAsZeroAndNeverThrows) {
    const char* texts[] = {"", "abc", "1.5", "1,5,5", "--1", "+1", "1e999", "nan", "inf", " 1"};
    for (const char* text : texts) {
        const double value = ToNumber(text, ",");
        EXPECT_TRUE(value == 0.0 || text == std::string("1.5")) << text << " read as " << value;
    }
    EXPECT_EQ(ToNumber(std::string(100000, '9'), "."), 0.0);
}

// A separator other than the point is rewritten into a buffer of 64 bytes first; texts that
// fill it exactly still read, one byte more reads as 0, and nothing reads past its end.
TEST(QuantityTextReading, UpToTheConversionBufferAndNoFurther) {
    struct Case {
        const char* separator;
        std::size_t length;  // bytes of the text
        double value;
    };
    const Case cases[] = {
        {",", 63, 1.5}, {",", 64, 1.5}, {",", 65, 0.0},
        // The two-byte separator shrinks to one byte in the buffer.
        {"\u066B", 65, 1.5}, {"\u066B", 66, 0.0},
        // Point texts are read in place, at any length.
        {".", 65, 1.5}, {".", 1000, 1.5},
    };
    for (const Case& c : cases) {
        std::string text = std::string("1") + c.separator + "5";
        text.append(c.length - text.size(), '0');
        ASSERT_EQ(text.size(), c.length);
        EXPECT_EQ(ToNumber(text, c.separator), c.value)
            << c.length << " bytes with separator " << c.separator;
    }
}

// A comma-writing C++ locale made in place, so no locale must be installed on the machine.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(QuantityTextReading, IgnoresTheProcessLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string text = ToText(1234.5, ".");
    const double number = ToNumber("1234.5", ".");
    std::locale::global(previous);
    EXPECT_EQ(text, "1234.5");
    EXPECT_EQ(number, 1234.5);
}

// ---- The conversions through the C library, as the browser build uses them ----

namespace decimal = game::decimal;

// The bits of a double (emscripten's libc++ has no std::bit_cast).
std::uint64_t Bits(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits) {
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::string Written(char* (*write)(char*, double), double x) {
    char buffer[decimal::BufferSize];
    return std::string(buffer, write(buffer, x));
}

// Where the standard library has floating-point <charconv> (here), Write15 and Read are it;
// the C-library versions must give the same bytes and the same readings.
void ExpectSameReading(std::string_view text) {
    double expected = -7.0;
    double got = -7.0;
    const auto want = decimal::Read(text.data(), text.data() + text.size(), expected);
    const auto have = decimal::ReadPortable(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << "end of '" << text << "'";
    EXPECT_EQ(have.ec, want.ec) << "result of '" << text << "'";
    if (want.ec == std::errc()) {
        EXPECT_EQ(Bits(got), Bits(expected)) << "value of '" << text << "'";
    }
}

TEST(PortableDecimal, WritesWhatCharconvWrites) {
    constexpr double Max = std::numeric_limits<double>::max();
    // clang-format off
    const double values[] = {0.0, -0.0, 1, -1, 0.1, 0.9, 0.3, 1.0 / 3, 120, 1120, 33.3,
                             1e14, 1e15, 1e16, 123456789012345.6, 999999999999999.5, 1e21,
                             1e-4, 1e-5, 0.000123456789012345678, 5e-324, 2.2250738585072014e-308,
                             Max, -Max, std::numeric_limits<double>::infinity()};
    // clang-format on
    for (double x : values) {
        EXPECT_EQ(Written(decimal::Write15Portable, x), Written(decimal::Write15, x)) << x;
    }
    // Random bit patterns cover every exponent; tenths and hundredths are what a game holds.
    const auto seed = std::random_device{}();
    std::mt19937_64 random(seed);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 5; ++i) {
        double x = FromBits(random());
        if (!std::isfinite(x)) {
            continue;
        }
        if (i % 2 == 1) {
            x = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                (i % 4 == 1 ? 10 : 100);
        }
        const std::string want = Written(decimal::Write15, x);
        const std::string have = Written(decimal::Write15Portable, x);
        if (have != want) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ": " << want << " written as " << have;
        }
        ExpectSameReading(want);
    }
}

TEST(PortableDecimal, ReadsWhatCharconvReadsAndRefusesTheSame) {
    const char* texts[] = {
        "0", "-0", "120", "0.9", "-1", ".5", "5.", "-.5", "1e5", "1E5", "1e-5", "1e+5",
        "1.79769313486232e+308", "-1.79769313486232e+308", "1e308", "4.9e-324", "1e-310",
        "1e400", "-1e400", "1e-400",
        // A number followed by what is not part of it.
        "1e", "1e+", "1e-x", "1.5abc", "1..5", "1,5", "12 ", "1-", "0x10", "00012",
        // No number at all.
        "", "-", ".", "-.", "+1", " 1", "\t1", "e5", "x", "--1", "0x", "\xd9\xab\x35"};
    for (std::string_view text : texts) {
        ExpectSameReading(text);
    }
    // A mantissa far longer than fifteen digits still rounds correctly.
    ExpectSameReading("0." + std::string(400, '3'));
    ExpectSameReading("1" + std::string(30, '0') + ".5");
}

// Infinity and NaN are numbers to <charconv> but never quantity texts; both ways they read as 0.
TEST(PortableDecimal, InfinityAndNanAreNoNumbers) {
    for (std::string_view text : {"inf", "-inf", "infinity", "nan", "NAN", "nan(1)"}) {
        double value = -7.0;
        const auto result = decimal::ReadPortable(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec, std::errc::invalid_argument) << text;
        EXPECT_EQ(value, -7.0) << text;
        EXPECT_EQ(ToNumber(text, "."), 0.0) << text;
    }
}

}  // namespace

