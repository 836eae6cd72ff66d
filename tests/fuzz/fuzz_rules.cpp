// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the rules with sequences of operations and cheat-box texts; aborts on a broken invariant.
//
// Input: byte 0 picks the decimal separator, byte 1 the seed of the fishing draws; then each
// operation is one byte whose low four bits pick it and whose high four bits repeat it
// (8 to 15 repeat it 2 to 256 times), followed by its arguments:
//   0-13  the operations of walk::OpKind in order; CatchShown (3) and CatchFish (4) take a byte
//         for the picture, TypeText(11) takes a length byte and that many bytes of text;
//         a length byte of 255 is followed by two more, the length low byte first, so that
//         texts up to 65535 bytes can be typed;
//   14    types the exact cheat code;
//   15    types the cheat code with the byte at (next byte) replaced by (the byte after).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cheat.h"
#include "rules_walk.h"

namespace {

// Enough to buy worms up to their limit, yet quick per input.
constexpr std::size_t MaxSteps = 20'000;

// Reads the input front to back; past its end every byte reads as 0.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return next_ >= size_; }
    std::uint8_t Next() { return next_ < size_ ? data_[next_++] : 0; }
    std::string Text(std::size_t length) {
        std::string text;
        while (length-- > 0 && !AtEnd()) {
            text.push_back(static_cast<char>(Next()));
        }
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

std::vector<walk::Op> Decode(Bytes& in) {
    std::vector<walk::Op> ops;
    while (!in.AtEnd() && ops.size() < MaxSteps) {
        const std::uint8_t code = in.Next();
        const int high = code >> 4;
        const std::size_t repeat = high < 8 ? 1 : std::size_t{1} << (high - 7);
        walk::Op op;
        const int low = code & 0x0f;
        if (low < walk::OpKindCount) {
            op.kind = static_cast<walk::OpKind>(low);
        } else {
            op.kind = walk::OpKind::TypeText;
            op.text = std::string(game::CheatCode);
            if (low == 15) {
                const std::size_t at = in.Next() % op.text.size();
                op.text[at] = static_cast<char>(in.Next());
            }
        }
        if (op.kind == walk::OpKind::Catch) {
            op.picture = static_cast<std::int8_t>(in.Next());
        } else if (op.kind == walk::OpKind::CatchShown) {
            op.picture = in.Next() % 13 - 1;
        } else if (op.kind == walk::OpKind::TypeText && low < walk::OpKindCount) {
            std::size_t length = in.Next();
            if (length == 255) {
                const std::size_t low = in.Next();
                const std::size_t high = in.Next();
                length = low | high << 8;
            }
            op.text = in.Text(length);
        }
        for (std::size_t i = 0; i < repeat && ops.size() < MaxSteps; ++i) {
            ops.push_back(op);
        }
    }
    return ops;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    walk::Setup setup;
    setup.separator = std::string(walk::Separators[in.Next() % std::size(walk::Separators)]);
    setup.drawSeed ^= static_cast<std::uint64_t>(in.Next()) * 0x9E3779B97F4A7C15u;
    const std::vector<walk::Op> ops = Decode(in);

    walk::Walker walker(setup);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (auto broken = walker.Step(ops[i])) {
            const std::vector<walk::Op> prefix(ops.begin(),
                                               ops.begin() + static_cast<std::ptrdiff_t>(i + 1));
            std::fprintf(stderr, "separator \"%s\", operation %zu: %s\n%s", setup.separator.c_str(),
                         i + 1, broken->c_str(), walk::Describe(prefix).c_str());
            std::abort();
        }
    }
    return 0;
}
