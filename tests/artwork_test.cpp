// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: each loads at its size and at exactly twice it, with transparent
// surroundings and a solid body, and the icons keep to sixteen colours and hard edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <iterator>
#include <ostream>
#include <span>
#include <string>

#include "artwork.h"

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
        QSet<QRgb> colours;
        int partial = 0;
        for (const QRgb c : PixelsOf(img)) {
            partial += qAlpha(c) != 0 && qAlpha(c) != 255;
            if (qAlpha(c) == 255) {
                colours.insert(c);
            }
        }
        EXPECT_EQ(partial, 0) << pic.path << " scale " << scale;
        EXPECT_LE(colours.size(), 16) << pic.path << " scale " << scale;
        EXPECT_GE(colours.size(), 3) << pic.path << " scale " << scale;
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

}  // namespace
