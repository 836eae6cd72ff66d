// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cheat box's limits, and the check that the cheat code chosen at build time fits them.
#pragma once

#include <cstddef>
#include <string_view>

#include "cheat.h"

namespace window {

// Most characters the cheat box takes, Qt's own default: the line edit lays out its whole text
// on every keystroke, so a longer box would make each key slower (figures in bench/tick_bench
// and docs/DEVELOPING.md).
inline constexpr int CheatBoxMaxLength = 32767;
// Undo entries the cheat box's history may hold (see bounded_undo.h), 16 bytes each, so that
// its storage stays within 2 MiB for as long as the box lives.
inline constexpr int CheatBoxUndoBudget = CheatBoxMaxLength;

// Characters of a well-formed UTF-8 text as the box counts them, in UTF-16 code units: a
// character past U+FFFF, whose UTF-8 starts with a byte of 0xF0 or more, takes two.
constexpr std::size_t Utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

static_assert(Utf16Units(game::CheatCode) <= CheatBoxMaxLength,
              "CheatCode is too long for the cheat box: the box holds at most CheatBoxMaxLength "
              "UTF-16 code units (window/cheat_box.h), and a character past U+FFFF, such as an "
              "emoji, takes two, so the code could never be typed in full.");

}  // namespace window
