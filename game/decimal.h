// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles to decimal text and back in the C locale's form, with or without the floating-point
// <charconv> of the standard library (emscripten's libc++ has none).
#pragma once

#include <cstddef>
#include <system_error>

namespace game::decimal {

// Longest text Write15 produces ("-1.23456789012345e-308") plus room to spare.
inline constexpr std::size_t BufferSize = 32;

// What Read found: where the number ends, and whether it read one (std::errc()), found none
// (invalid_argument) or found one beyond a double's range (result_out_of_range).
struct ReadResult {
    const char* ptr;
    std::errc ec;
};

// Writes x as printf's "%.15g" does, with a point; `buffer` holds BufferSize bytes. Returns
// the end of the text.
char* Write15(char* buffer, double x);
// Reads the longest number at the start of [first, last) as std::from_chars does in its
// general format: an optional minus, digits with an optional point, an optional exponent; no
// plus sign, blank or hexadecimal form.
ReadResult Read(const char* first, const char* last, double& value);

// The two conversions through the C library alone, whatever the standard library offers:
// what Write15 and Read use where <charconv> has no floating point, here for tests to hold
// against <charconv>.
char* Write15Portable(char* buffer, double x);
ReadResult ReadPortable(const char* first, const char* last, double& value);

}  // namespace game::decimal
