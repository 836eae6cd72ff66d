// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fish icon at 16, 20, 24 and 32 pixels, placed pixel by pixel, and their review sheet.
//
// Scaled down, the 48-pixel icon's thin red outline and white body melt into a pale pink
// blob. At these sizes each drawing keeps the design (white fish facing left, black eye, red
// gill arc and mouth, silver belly, cyan bubbles rising from the mouth) but gives the fish a
// maroon outline that holds against light and dark grounds alike, a waist before the tail
// and a notch in it, so the silhouette still reads as a fish at 16 pixels.
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "art.h"
#include "pixel_icon.h"

namespace art {

namespace {

// The colour of each letter of the drawings.
struct Ink {
    char letter;
    Ega colour;
};
constexpr Ink Inks[] = {
    {'.', Ega::Transparent}, {'o', Ega::Maroon}, {'w', Ega::White}, {'s', Ega::Silver},
    {'k', Ega::Black},       {'r', Ega::Red},    {'a', Ega::Aqua},  {'t', Ega::Teal},
};

constexpr bool IsInk(char c) {
    for (const Ink& ink : Inks) {
        if (ink.letter == c) {
            return true;
        }
    }
    return false;
}

// Whether the rows make a square of known letters, so a slip in a drawing fails to compile.
constexpr bool IsSquareDrawing(std::span<const std::string_view> rows) {
    for (std::string_view row : rows) {
        if (row.size() != rows.size()) {
            return false;
        }
        for (char c : row) {
            if (!IsInk(c)) {
                return false;
            }
        }
    }
    return true;
}

// Each size row by row, in the letters of Inks: o outline, w body, s belly, k eye, r gill,
// mouth and tail seam, t and a bubbles.
constexpr std::string_view Drawn16[] = {
    "................", ".tt......a......", "twat..aa........", "taat..aa........",
    ".tt.............", "......ooo......o", ".....owwwo....oo", "...oowwwwwo..owo",
    "..owwwwwwwo.owwo", ".owkwrwwwwwowwo.", "orwwwrwwwwwwwwo.", ".owwwrwwwwwowwo.",
    "..owwwwwwwo.owwo", "...oossssoo..owo", ".....oooo.....oo", "...............o",
};
constexpr std::string_view Drawn20[] = {
    "....................", "........a...a.......", ".ttt...aaa..........", "twaat...a...........",
    "taaat...............", "taaat...............", ".ttt................", ".......ooo.........o",
    "......owwwo.......oo", "....oowwwwwo.....owo", "..oowwwwwwwwo...owwo", ".owwkkwwrwwwwo.owwo.",
    "owwwkkwrwwwwwwowwwo.", "owwwwwwrwwwwwwwwwwo.", "orrwwwwrwwwwwwowwwo.", ".osswwwwrwwwso.owwo.",
    "..oosssssssso...owwo", "....oooooooo.....owo", "..................oo", "...................o",
};
constexpr std::string_view Drawn24[] = {
    "............a...........", "...........aaa..........", "............a...........",
    ".......tt...............", "......twat..............", "......taat..............",
    ".......tt......a........", "........................", "..ttt...................",
    ".twaat..................", ".taaat..................", ".taaat...ooo............",
    "..ttt...owwwoo........oo", ".......owwwwwwo......owo", "....ooowwwwwwwwoo...owwo",
    "..oowwwwwrwwwwwwwo.owwwo", ".owwkkwwrwwwwwwwwwowwwo.", "owwwkkwwrwwwwwwwwwrwwo..",
    "orrwwwwwrwwwwwwwwwrwwo..", ".osswwwwrwwwwwwwwwowwwo.", "..oossswwrwwwwwsso.owwwo",
    "....ooossssssssoo...owwo", ".......oooooooo......owo", "......................oo",
};
constexpr std::string_view Drawn32[] = {
    "................................", "............a...................",
    "...........aaa..................", "............a...................",
    "................................", "................................",
    ".......tt.......................", "......twat......................",
    "......taat......a...............", ".......tt.......................",
    "................................", "..ttt...........................",
    ".twaat..........................", ".taaat.......oooo...............",
    ".taaat......owwwwo............oo", "..ttt......owwwwwwo..........owo",
    "........ooowwwwwwwwo........owwo", ".....ooowwwwwwwwwwwwo......owwwo",
    "...oowwwwwwwwwwwwwwwwo....owwwo.", "..owwwwwwwwrwwwwwwwwwwo..owwwoo.",
    ".owwkkwwwwrwwwwwwwwwwwwoowwwo...", "owwwkkwwwwrwwwwwwwwwwwwwrwwwo...",
    "owwwwwwwwwrwwwwwwwwwwwwwrwwwo...", "orrwwwwwwwrwwwwwwwwwwwwwrwwwo...",
    ".owwwwwwwwrwwwwwwwwwwwwoowwwo...", "..osswwwwwwrwwwwwwwwwwo..owwwoo.",
    "...oossswwwwwwwwwwwwso....owwwo.", ".....ooosssssssssssso......owwwo",
    "........oooooooooooo........owwo", ".............................owo",
    "..............................oo", "................................",
};

constexpr std::span<const std::string_view> Drawings[] = {Drawn16, Drawn20, Drawn24, Drawn32};
static_assert(std::size(Drawings) == std::size(assets::SmallFishIcons),
              "a small icon size has no drawing");
static_assert([] {
    for (std::size_t i = 0; i < std::size(Drawings); ++i) {
        if (!IsSquareDrawing(Drawings[i]) ||
            int(Drawings[i].size()) != assets::SmallFishIcons[i].size) {
            return false;
        }
    }
    return true;
}());

Ega ColourOf(char letter) {
    for (const Ink& ink : Inks) {
        if (ink.letter == letter) {
            return ink.colour;
        }
    }
    std::abort();  // ruled out at compile time
}

// The ground each size is shown on: a light and a dark task bar, and the reef's blue.
constexpr QRgb Grounds[] = {qRgb(0xF3, 0xF3, 0xF3), qRgb(0x20, 0x20, 0x20), qRgb(14, 52, 104)};
constexpr int Zoom = 8;
constexpr int Gap = 16;

}  // namespace

QImage SmallFishIcon(int size) {
    for (std::size_t i = 0; i < std::size(Drawings); ++i) {
        if (assets::SmallFishIcons[i].size != size) {
            continue;
        }
        PixelIcon icon(size, 1);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                icon.Set(x, y, ColourOf(Drawings[i][std::size_t(y)][std::size_t(x)]));
            }
        }
        return icon.Image();
    }
    std::fprintf(stderr, "no fish icon is drawn at %d pixels\n", size);
    std::exit(1);
}

QImage SmallFishIconSheet(const std::vector<QImage>& icons, const QImage& fishIcon) {
    int width = Gap;
    int tallest = 0;
    for (const QImage& icon : icons) {
        width += icon.width() * Zoom + Gap;
        tallest = std::max(tallest, icon.height() * Zoom);
    }
    // Then every size at its real size, the 48-pixel icon last for comparison.
    for (const QImage& icon : icons) {
        width += icon.width() + Gap / 2;
    }
    width += fishIcon.width() + Gap;
    const int band = tallest + 2 * Gap;

    QImage sheet(width, band * int(std::size(Grounds)), QImage::Format_RGB32);
    QPainter p(&sheet);
    for (std::size_t g = 0; g < std::size(Grounds); ++g) {
        const int top = band * int(g);
        p.fillRect(QRect(0, top, width, band), QColor::fromRgb(Grounds[g]));
        int x = Gap;
        for (const QImage& icon : icons) {
            // Nearest neighbour, so each icon pixel is a clean Zoom x Zoom square.
            p.drawImage(
                x, top + Gap,
                icon.scaled(icon.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            x += icon.width() * Zoom + Gap;
        }
        for (const QImage& icon : icons) {
            p.drawImage(x, top + (band - icon.height()) / 2, icon);
            x += icon.width() + Gap / 2;
        }
        p.drawImage(x, top + (band - fishIcon.height()) / 2, fishIcon);
    }
    p.end();
    return sheet;
}

}  // namespace art
