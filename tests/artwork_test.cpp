// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: each loads at its size and at exactly twice it, with transparent
// surroundings and a solid body, and the icons keep to sixteen colours and hard edges. The
// small window icons are drawings that read at their size, and the Windows icon file holds
// them as drawn.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "artwork.h"

namespace assets {

// Lets failure messages name a small icon; found by argument-dependent lookup.
void PrintTo(const SmallIcon& icon, std::ostream* os) {
    *os << icon.path;
}

}  // namespace assets

namespace {

// What the tests expect of a picture beyond its table entry.
struct Expectation {
    const assets::Picture* picture;
    bool transparent;  // fish and icons: clear background; the reef is opaque
    int bodyX, bodyY;  // a point well inside the drawn subject, at 1x
};

const Expectation Pictures[] = {
    {&assets::YellowFishPicture, true, 200, 150},  {&assets::RedFishPicture, true, 100, 58},
    {&assets::BlueGreenFishPicture, true, 90, 31}, {&assets::ReefPicture, false, 463, 402},
    {&assets::FishIconPicture, true, 20, 33},      {&assets::HookIconPicture, true, 31, 20},
};
static_assert(std::size(Pictures) == std::size(assets::Pictures), "a picture is not tested");

// Lets failure messages name the picture.
void PrintTo(const Expectation& pic, std::ostream* os) {
    *os << pic.picture->path;
}

// The picture at the given scale as straight ARGB, so every format reads alike.
QImage Load(const assets::Picture& picture, int scale) {
    const QImage img(QString::fromLatin1(scale == 1 ? picture.path : picture.doubleSizePath));
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Runs `check(img, scale)` on the picture at 1x and at 2x once it has loaded; a fatal failure
// of either stops the test, as in the test's own body.
template <typename Check>
void AtBothScales(const assets::Picture& picture, Check check) {
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(picture, scale);
        ASSERT_FALSE(img.isNull()) << picture.path << " scale " << scale;
        check(img, scale);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

int AlphaAt(const QImage& img, int x, int y) {
    return qAlpha(img.pixel(x, y));
}

// Every pixel of a picture from Load, row by row: an ARGB32 row is a whole number of 32-bit
// words, so the rows follow one another with no padding.
std::span<const QRgb> PixelsOf(const QImage& img) {
    return {reinterpret_cast<const QRgb*>(img.constBits()),
            static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height())};
}

// The distinct opaque colours of a picture, and how many pixels are partly transparent.
struct Colours {
    QSet<QRgb> opaque;
    int partial = 0;
};
Colours ColoursOf(const QImage& img) {
    Colours colours;
    for (const QRgb c : PixelsOf(img)) {
        colours.partial += qAlpha(c) != 0 && qAlpha(c) != 255;
        if (qAlpha(c) == 255) {
            colours.opaque.insert(c);
        }
    }
    return colours;
}

// Test names from the file names: ":/assets/red-fish.png" gives "red_fish".
std::string Name(const ::testing::TestParamInfo<Expectation>& info) {
    QString n = QString::fromLatin1(info.param.picture->fileName());
    n.chop(4);
    return n.replace('-', '_').toStdString();
}

class EmbeddedPicture : public ::testing::TestWithParam<Expectation> {};

TEST_P(EmbeddedPicture, LoadsAtItsSizeAndAtExactlyTwice) {
    const assets::Picture& pic = *GetParam().picture;
    const QImage one = Load(pic, 1);
    const QImage two = Load(pic, 2);
    ASSERT_FALSE(one.isNull()) << pic.path;
    ASSERT_FALSE(two.isNull()) << pic.doubleSizePath;
    EXPECT_EQ(one.size(), QSize(pic.width, pic.height)) << pic.path;
    EXPECT_EQ(two.size(), QSize(2 * pic.width, 2 * pic.height)) << pic.doubleSizePath;
}

TEST_P(EmbeddedPicture, ClearAroundTheSubjectAndSolidInside) {
    const Expectation& pic = GetParam();
    AtBothScales(*pic.picture, [&](const QImage& img, int scale) {
        const int r = img.width() - 1;
        const int b = img.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
            EXPECT_EQ(AlphaAt(img, corner.x(), corner.y()), pic.transparent ? 0 : 255)
                << pic.picture->path << " scale " << scale << " corner " << corner.x() << ","
                << corner.y();
        }
        EXPECT_EQ(AlphaAt(img, pic.bodyX * scale, pic.bodyY * scale), 255)
            << pic.picture->path << " scale " << scale;
    });
}

INSTANTIATE_TEST_SUITE_P(Artwork, EmbeddedPicture, ::testing::ValuesIn(Pictures), Name);

TEST(ReefPicture, OpaqueEverywhere) {
    AtBothScales(assets::ReefPicture, [&](const QImage& img, int scale) {
        int seeThrough = 0;
        for (const QRgb c : PixelsOf(img)) {
            seeThrough += qAlpha(c) != 255;
        }
        EXPECT_EQ(seeThrough, 0) << "scale " << scale;
    });
}

class FishPicture : public ::testing::TestWithParam<Expectation> {};

// Smooth outlines need partly transparent pixels, but only along the outline.
TEST_P(FishPicture, EdgesAreAntialiased) {
    const assets::Picture& pic = *GetParam().picture;
    AtBothScales(pic, [&](const QImage& img, int) {
        int partial = 0;
        int solid = 0;
        for (const QRgb c : PixelsOf(img)) {
            partial += qAlpha(c) > 0 && qAlpha(c) < 255;
            solid += qAlpha(c) == 255;
        }
        EXPECT_GT(partial, 0) << pic.path;
        EXPECT_LT(partial, solid / 4) << pic.path;
        // The body fills most of the canvas.
        EXPECT_GT(solid, img.width() * img.height() / 3) << pic.path;
    });
}

INSTANTIATE_TEST_SUITE_P(Artwork, FishPicture,
                         ::testing::Values(Pictures[0], Pictures[1], Pictures[2]), Name);

class IconPicture : public ::testing::TestWithParam<Expectation> {};

TEST_P(IconPicture, SixteenColoursAndHardTransparency) {
    const assets::Picture& pic = *GetParam().picture;
    AtBothScales(pic, [&](const QImage& img, int scale) {
        const Colours colours = ColoursOf(img);
        EXPECT_EQ(colours.partial, 0) << pic.path << " scale " << scale;
        EXPECT_LE(colours.opaque.size(), 16) << pic.path << " scale " << scale;
        EXPECT_GE(colours.opaque.size(), 3) << pic.path << " scale " << scale;
    });
}

INSTANTIATE_TEST_SUITE_P(Artwork, IconPicture, ::testing::Values(Pictures[4], Pictures[5]), Name);

// A cursor points with a solid pixel of its icon, at both scales.
TEST_P(IconPicture, HotSpotIsSolid) {
    const assets::Picture& pic = *GetParam().picture;
    AtBothScales(pic, [&](const QImage& img, int scale) {
        int solidInSpot = 0;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                solidInSpot +=
                    AlphaAt(img, pic.hotSpot.x * scale + dx, pic.hotSpot.y * scale + dy) == 255;
            }
        }
        EXPECT_GT(solidInSpot, 0) << pic.path << " scale " << scale;
    });
}

// The hook's hot spot is its point: nothing of the hook's left side lies above it.
TEST(HookIcon, HotSpotIsThePoint) {
    const assets::Point spot = assets::HookIconPicture.hotSpot;
    AtBothScales(assets::HookIconPicture, [&](const QImage& img, int scale) {
        ASSERT_LT(spot.x * scale, img.width() / 2);
        for (int y = 0; y < spot.y * scale; ++y) {
            for (int x = 0; x < img.width() / 2; ++x) {
                EXPECT_EQ(AlphaAt(img, x, y), 0) << "scale " << scale << " at " << x << "," << y;
            }
        }
    });
}

// ---- The small window icons ----

std::string SmallIconName(const ::testing::TestParamInfo<assets::SmallIcon>& info) {
    return std::to_string(info.param.size) + "px";
}

QImage LoadSmall(const assets::SmallIcon& icon) {
    return QImage(QString::fromLatin1(icon.path)).convertToFormat(QImage::Format_ARGB32);
}

// Dark enough to hold an outline against a light ground: no channel above half.
bool IsDark(QRgb c) {
    return qRed(c) <= 0x80 && qGreen(c) <= 0x80 && qBlue(c) <= 0x80;
}

// The fish: the largest group of opaque pixels touching side by side or corner to corner; the
// bubbles stand apart from it.
std::vector<QPoint> Fish(const QImage& img) {
    const int w = img.width();
    const int h = img.height();
    std::vector<int> group(std::size_t(w) * h, -1);
    std::vector<std::vector<QPoint>> groups;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (AlphaAt(img, x, y) == 0 || group[std::size_t(y) * w + x] >= 0) {
                continue;
            }
            const int id = int(groups.size());
            groups.emplace_back();
            std::vector<QPoint> todo{{x, y}};
            group[std::size_t(y) * w + x] = id;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                groups[std::size_t(id)].push_back(p);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && AlphaAt(img, nx, ny) != 0 &&
                            group[std::size_t(ny) * w + nx] < 0) {
                            group[std::size_t(ny) * w + nx] = id;
                            todo.push_back({nx, ny});
                        }
                    }
                }
            }
        }
    }
    if (groups.empty()) {
        return {};
    }
    return *std::max_element(groups.begin(), groups.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
}

// Whether the pixel has a clear pixel, or the image's edge, beside it.
bool OnTheRim(const QImage& img, QPoint p) {
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint n = p + d;
        if (!img.rect().contains(n) || AlphaAt(img, n.x(), n.y()) == 0) {
            return true;
        }
    }
    return false;
}

class SmallFishIcon : public ::testing::TestWithParam<assets::SmallIcon> {};

// A larger icon scaled down has soft edges and dozens of in-between colours (87 opaque ones
// at 16 px from the smooth rendering); a drawing made for its size has a handful.
TEST_P(SmallFishIcon, DrawnInAFewColoursWithHardEdges) {
    const QImage img = LoadSmall(GetParam());
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.size(), QSize(GetParam().size, GetParam().size));
    const Colours colours = ColoursOf(img);
    EXPECT_EQ(colours.partial, 0);
    EXPECT_LE(colours.opaque.size(), 8);
    EXPECT_GE(colours.opaque.size(), 4);
}

// The fish is closed in a dark outline all round, so its white body does not melt into a
// light ground, and it spans nearly the whole width.
TEST_P(SmallFishIcon, FishIsOutlinedDarkAllRound) {
    const QImage img = LoadSmall(GetParam());
    const std::vector<QPoint> fish = Fish(img);
    ASSERT_FALSE(fish.empty());
    int left = img.width();
    int right = -1;
    for (const QPoint p : fish) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        if (OnTheRim(img, p)) {
            EXPECT_TRUE(IsDark(img.pixel(p)))
                << "light rim pixel " << p.x() << "," << p.y() << ": " << std::hex << img.pixel(p);
        }
    }
    EXPECT_GE(right - left + 1, img.width() * 3 / 4);
}

// What makes it a fish at a glance: a black eye with light around it in the front of the
// body, and a waist before a tail that flares out again.
TEST_P(SmallFishIcon, EyeAndTailStandOut) {
    const QImage img = LoadSmall(GetParam());
    const std::vector<QPoint> fish = Fish(img);
    ASSERT_FALSE(fish.empty());
    // Each column's height, from the fish's top pixel in it to its bottom one.
    std::map<int, std::pair<int, int>> column;
    for (const QPoint p : fish) {
        auto [it, fresh] = column.try_emplace(p.x(), p.y(), p.y());
        it->second.first = std::min(it->second.first, p.y());
        it->second.second = std::max(it->second.second, p.y());
    }
    const int left = column.begin()->first;
    const int length = column.rbegin()->first - left + 1;
    auto height = [&](int x) {
        const auto it = column.find(x);
        return it == column.end() ? 0 : it->second.second - it->second.first + 1;
    };

    bool eye = false;
    for (const QPoint p : fish) {
        const QRgb c = img.pixel(p);
        if (p.x() - left >= length / 3 || OnTheRim(img, p) || qRed(c) > 0x40 || qGreen(c) > 0x40 ||
            qBlue(c) > 0x40) {
            continue;
        }
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QRgb n = img.pixel(p + d);
            eye = eye || (qRed(n) >= 0xC0 && qGreen(n) >= 0xC0 && qBlue(n) >= 0xC0);
        }
    }
    EXPECT_TRUE(eye) << "no black eye with light beside it in the front third";

    int body = 0;
    for (int x = left; x < left + length / 2; ++x) {
        body = std::max(body, height(x));
    }
    int waist = -1;
    for (int x = left + length / 2; x < left + length && waist < 0; ++x) {
        if (3 * height(x) <= body) {
            waist = x;
        }
    }
    ASSERT_GE(waist, 0) << "no column behind the body as low as a third of it (" << body << ")";
    int tail = 0;
    for (int x = waist + 1; x < left + length; ++x) {
        tail = std::max(tail, height(x));
    }
    EXPECT_GE(3 * tail, 2 * body) << "the tail behind the waist at " << waist << " is " << tail
                                  << " high, the body " << body;
}

INSTANTIATE_TEST_SUITE_P(Artwork, SmallFishIcon, ::testing::ValuesIn(assets::SmallFishIcons),
                         SmallIconName);

// ---- The Windows program's icon file ----

std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return v;
}

std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return v;
}

// Every size Windows asks a program icon for, from the title bar at 100 % to the largest
// tiles; each image a PNG stream in the 32-bit ARGB form that is the only one Windows reads
// in an icon, and each size drawn for the game taken as drawn, not scaled from another.
TEST(WindowsIcon, HoldsEverySizeAsArgbAndTheDrawnOnesAsDrawn) {
    QFile file(QStringLiteral(":/windows/fish-icon.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    ASSERT_GE(ico.size(), 6);
    ASSERT_EQ(LittleEndian(ico, 0, 2), 0u);
    ASSERT_EQ(LittleEndian(ico, 2, 2), 1u);  // an icon, not a cursor
    const int count = int(LittleEndian(ico, 4, 2));
    ASSERT_GE(ico.size(), 6 + 16 * count);

    std::map<int, QString> drawn;
    for (const assets::SmallIcon& icon : assets::SmallFishIcons) {
        drawn[icon.size] = QString::fromLatin1(icon.path);
    }
    drawn[assets::FishIconPicture.width] = QString::fromLatin1(assets::FishIconPicture.path);
    drawn[2 * assets::FishIconPicture.width] =
        QString::fromLatin1(assets::FishIconPicture.doubleSizePath);

    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int width = static_cast<unsigned char>(ico[entry]);
        const int height = static_cast<unsigned char>(ico[entry + 1]);
        ASSERT_EQ(width, height) << "entry " << i;
        const int size = width == 0 ? 256 : width;
        sizes.push_back(size);
        EXPECT_EQ(LittleEndian(ico, entry + 6, 2), 32u) << size << " px: bits per pixel";
        const qsizetype length = LittleEndian(ico, entry + 8, 4);
        const qsizetype offset = LittleEndian(ico, entry + 12, 4);
        ASSERT_LE(offset + length, ico.size()) << size << " px";
        const QByteArray png = ico.mid(offset, length);
        // The signature, then IHDR: width, height, bit depth, colour type (6: RGBA).
        ASSERT_GE(png.size(), 33) << size << " px";
        ASSERT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8)) << size << " px";
        EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR")) << size << " px";
        EXPECT_EQ(BigEndian32(png, 16), std::uint32_t(size)) << size << " px";
        EXPECT_EQ(BigEndian32(png, 20), std::uint32_t(size)) << size << " px";
        EXPECT_EQ(int(png[24]), 8) << size << " px: bit depth";
        EXPECT_EQ(int(png[25]), 6) << size << " px: colour type";
        const QImage image = QImage::fromData(png, "png").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size)) << size << " px";
        if (const auto it = drawn.find(size); it != drawn.end()) {
            EXPECT_EQ(image, QImage(it->second).convertToFormat(QImage::Format_ARGB32))
                << size << " px is not the drawing " << it->second.toStdString();
        }
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 96, 128, 256}));
}

}  // namespace
