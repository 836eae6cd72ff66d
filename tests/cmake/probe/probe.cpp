// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the generated literals with the bytes they were made from.
// Usage: probe CHEAT_CODE_FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cheat_code.h"
#include "texts.h"

namespace {

std::string Read(std::string_view path) {
    std::ifstream in{std::string(path), std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char buffer[4];
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", c);
        out += buffer;
    }
    return out;
}

bool Same(std::string_view what, std::string_view literal, std::string_view want) {
    if (literal == want) {
        return true;
    }
    std::fprintf(stderr, "%.*s: literal holds %s, expected %s\n", static_cast<int>(what.size()),
                 what.data(), Hex(literal).c_str(), Hex(want).c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: probe CHEAT_CODE_FILE\n");
        return 2;
    }
    // Read the way the rules read it, and whole, so a stray NUL would show as well.
    const std::string_view code = KLEVUNYA_CHEAT_CODE;
    const std::string_view whole(KLEVUNYA_CHEAT_CODE, sizeof(KLEVUNYA_CHEAT_CODE) - 1);
    const std::string want = Read(argv[1]);
    bool ok = Same("cheat code", code, want) && Same("cheat code literal", whole, want);
    for (const Text& text : Texts) {
        ok = Same(text.path, text.literal, Read(text.path)) && ok;
    }
    std::printf("%zu texts and the cheat code checked\n", std::size(Texts));
    return ok ? 0 : 1;
}
