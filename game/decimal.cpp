// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text of doubles, through <charconv> where it has floating point, else through the
// C library.
#include "decimal.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <version>

// libc++ announces floating-point <charconv> with this macro only once it has all of it.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define KLEVUNYA_FLOAT_CHARCONV 1
#endif

namespace game::decimal {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of the longest prefix that std::from_chars's general format takes as a finite
// number, or `first` if there is none. Infinity and NaN count as none: the game reads them as
// 0 either way.
const char* ScanNumber(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    const char* digits = p;
    while (p != last && IsDigit(*p)) {
        ++p;
    }
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
        }
        any = any || p != fraction;
    }
    if (!any) {
        return first;
    }
    // An exponent counts only when digits follow it; else the number ends before the 'e'.
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    return p;
}

// The C library writes and reads with the decimal point of the locale the program runs in,
// which a toolkit may have set from the user's settings.
const char* LocalePoint() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

}  // namespace

char* Write15Portable(char* buffer, double x) {
    char text[BufferSize * 2];
    const int written = std::snprintf(text, sizeof text, "%.15g", x);
    const std::size_t length = written > 0 ? static_cast<std::size_t>(written) : 0;
    const char* point = LocalePoint();
    const std::size_t pointLength = std::strlen(point);
    char* out = buffer;
    for (std::size_t i = 0; i < length && out < buffer + BufferSize;) {
        if (std::strncmp(text + i, point, pointLength) == 0) {
            *out++ = '.';
            i += pointLength;
        } else {
            *out++ = text[i++];
        }
    }
    return out;
}

ReadResult ReadPortable(const char* first, const char* last, double& value) {
    const char* end = ScanNumber(first, last);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    // strtod wants a terminated text in the locale's form.
    const char* point = LocalePoint();
    std::string text;
    text.reserve(static_cast<std::size_t>(end - first));
    for (const char* p = first; p != end; ++p) {
        if (*p == '.') {
            text.append(point);
        } else {
            text.push_back(*p);
        }
    }
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    // strtod reports ERANGE for results below the normal range too; std::from_chars keeps a
    // subnormal result and refuses only what rounds to zero or to infinity.
    if (errno == ERANGE && (parsed == 0.0 || std::isinf(parsed))) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc()};
}

#ifdef KLEVUNYA_FLOAT_CHARCONV

char* Write15(char* buffer, double x) {
    return std::to_chars(buffer, buffer + BufferSize, x, std::chars_format::general, 15).ptr;
}

ReadResult Read(const char* first, const char* last, double& value) {
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    return {ptr, ec};
}

#else

char* Write15(char* buffer, double x) {
    return Write15Portable(buffer, x);
}

ReadResult Read(const char* first, const char* last, double& value) {
    return ReadPortable(first, last, value);
}

#endif

}  // namespace game::decimal
