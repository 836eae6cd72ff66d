// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quantity text: how the game writes numbers and reads them back, under several separators.
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>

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

}  // namespace
