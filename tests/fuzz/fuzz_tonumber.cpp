// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to ToNumber under arbitrary separators; aborts if the result misbehaves.
//
// Input: byte 0 picks the separator: its low two bits 0 to 2 pick point, comma or the two-byte
// Arabic one; 3 takes (bits 2 and up) % 5 bytes from the input as the separator. The rest is
// the text.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "rules_walk.h"
#include "state.h"

namespace {

// An exact-size heap copy, so that a read one byte past the end is caught.
std::unique_ptr<char[]> Copy(const std::uint8_t* data, std::size_t size) {
    auto copy = std::make_unique<char[]>(size);
    if (size > 0) {
        std::memcpy(copy.get(), data, size);
    }
    return copy;
}

[[noreturn]] void Fail(const char* what, std::string_view text, std::string_view separator) {
    std::fprintf(stderr, "%s: text \"%.*s\", separator \"%.*s\"\n", what,
                 static_cast<int>(text.size()), text.data(), static_cast<int>(separator.size()),
                 separator.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    const bool known = (mode & 3) != 3;
    std::string_view separator;
    std::unique_ptr<char[]> separatorCopy;
    if (known) {
        separator = walk::Separators[mode & 3];
    } else {
        const std::size_t length = std::min<std::size_t>((mode >> 2) % 5, size);
        separatorCopy = Copy(data, length);
        separator = std::string_view(separatorCopy.get(), length);
        data += length;
        size -= length;
    }
    const auto textCopy = Copy(data, size);
    const std::string_view text(textCopy.get(), size);

    const double value = game::ToNumber(text, separator);
    if (!std::isfinite(value)) {
        Fail("ToNumber gave a value that is not finite", text, separator);
    }
    const std::string written = game::ToText(value, separator);
    if (written == "-0") {
        Fail("ToText wrote -0", text, separator);
    }
    if (!known) {
        return 0;
    }
    // Under a real separator what ToText writes reads back within its 15 digits, and writing
    // that again gives the same text (below the normal range there are fewer digits to keep).
    const double again = game::ToNumber(written, separator);
    if (std::fabs(again - value) > 1e-14 * std::fabs(value)) {
        Fail("ToText wrote a text that reads back as another number", text, separator);
    }
    if ((value == 0 || std::fabs(value) >= DBL_MIN) && game::ToText(again, separator) != written) {
        Fail("ToText and ToNumber do not round-trip", text, separator);
    }
    return 0;
}
