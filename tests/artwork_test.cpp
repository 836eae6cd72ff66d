// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: each loads at its size and at exactly twice it, with transparent
// surroundings and a solid body, and the icons keep to sixteen colours and hard edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <ostream>
#include <string>

#include "artwork.h"

namespace {

struct Picture {
    const char* path;
    int w, h;
    bool transparent;  // fish and icons: clear background; the reef is opaque
    int bodyX, bodyY;  // a point well inside the drawn subject, at 1x
};

const Picture Pictures[] = {
    {assets::YellowFish, 400, 300, true, 200, 150}, {assets::RedFish, 300, 115, true, 100, 58},
    {assets::BlueGreenFish, 200, 60, true, 90, 31}, {assets::Reef, 927, 804, false, 463, 402},
    {assets::FishIcon, 48, 48, true, 20, 33},       {assets::HookIcon, 48, 48, true, 31, 20},
};

// Lets failure messages name the picture.
void PrintTo(const Picture& pic, std::ostream* os) {
    *os << pic.path;
}

// The high-density variant of a picture: "@2x" before ".png".
QString DoubleSize(const char* path) {
    QString p = QString::fromLatin1(path);
    p.insert(p.size() - 4, QStringLiteral("@2x"));
    return p;
}

// The picture at the given scale as straight ARGB, so every format reads alike.
QImage Load(const Picture& pic, int scale) {
    const QImage img(scale == 1 ? QString::fromLatin1(pic.path) : DoubleSize(pic.path));
    return img.convertToFormat(QImage::Format_ARGB32);
}

int AlphaAt(const QImage& img, int x, int y) {
    return qAlpha(img.pixel(x, y));
}

// Test names from the file names: ":/assets/red-fish.png" gives "red_fish".
std::string Name(const ::testing::TestParamInfo<Picture>& info) {
    QString n = QString::fromLatin1(info.param.path).section('/', -1);
    n.chop(4);
    return n.replace('-', '_').toStdString();
}

class EmbeddedPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(EmbeddedPicture, LoadsAtItsSizeAndAtExactlyTwice) {
    const Picture& pic = GetParam();
    const QImage one = Load(pic, 1);
    const QImage two = Load(pic, 2);
    ASSERT_FALSE(one.isNull()) << pic.path;
    ASSERT_FALSE(two.isNull()) << qPrintable(DoubleSize(pic.path));
    EXPECT_EQ(one.size(), QSize(pic.w, pic.h)) << pic.path;
    EXPECT_EQ(two.size(), QSize(2 * pic.w, 2 * pic.h)) << pic.path;
}

TEST_P(EmbeddedPicture, ClearAroundTheSubjectAndSolidInside) {
    const Picture& pic = GetParam();
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(pic, scale);
        ASSERT_FALSE(img.isNull()) << pic.path;
        const int r = img.width() - 1;
        const int b = img.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
            EXPECT_EQ(AlphaAt(img, corner.x(), corner.y()), pic.transparent ? 0 : 255)
                << pic.path << " scale " << scale << " corner " << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(AlphaAt(img, pic.bodyX * scale, pic.bodyY * scale), 255)
            << pic.path << " scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Artwork, EmbeddedPicture, ::testing::ValuesIn(Pictures), Name);

TEST(ReefPicture, OpaqueEverywhere) {
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(Pictures[3], scale);
        ASSERT_FALSE(img.isNull());
        int seeThrough = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                seeThrough += AlphaAt(img, x, y) != 255;
            }
        }
        EXPECT_EQ(seeThrough, 0) << "scale " << scale;
    }
}

class FishPicture : public ::testing::TestWithParam<Picture> {};

// Smooth outlines need partly transparent pixels, but only along the outline.
TEST_P(FishPicture, EdgesAreAntialiased) {
    const Picture& pic = GetParam();
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(pic, scale);
        ASSERT_FALSE(img.isNull());
        int partial = 0;
        int solid = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const int a = AlphaAt(img, x, y);
                partial += a > 0 && a < 255;
                solid += a == 255;
            }
        }
        EXPECT_GT(partial, 0) << pic.path;
        EXPECT_LT(partial, solid / 4) << pic.path;
        // The body fills most of the canvas.
        EXPECT_GT(solid, img.width() * img.height() / 3) << pic.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Artwork, FishPicture,
                         ::testing::Values(Pictures[0], Pictures[1], Pictures[2]), Name);

class IconPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(IconPicture, SixteenColoursAndHardTransparency) {
    const Picture& pic = GetParam();
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(pic, scale);
        ASSERT_FALSE(img.isNull());
        QSet<QRgb> colours;
        int partial = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                partial += qAlpha(c) != 0 && qAlpha(c) != 255;
                if (qAlpha(c) == 255) {
                    colours.insert(c);
                }
            }
        }
        EXPECT_EQ(partial, 0) << pic.path << " scale " << scale;
        EXPECT_LE(colours.size(), 16) << pic.path << " scale " << scale;
        EXPECT_GE(colours.size(), 3) << pic.path << " scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Artwork, IconPicture, ::testing::Values(Pictures[4], Pictures[5]), Name);

// The hot spot is the hook's point: solid there, and nothing of the hook's left side above it.
TEST(HookIcon, HotSpotIsThePoint) {
    for (int scale = 1; scale <= 2; ++scale) {
        const QImage img = Load(Pictures[5], scale);
        ASSERT_FALSE(img.isNull());
        const int hx = assets::HookHotSpotX * scale;
        const int hy = assets::HookHotSpotY * scale;
        ASSERT_LT(hx, img.width() / 2);
        int solidInSpot = 0;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                solidInSpot += AlphaAt(img, hx + dx, hy + dy) == 255;
            }
        }
        EXPECT_GT(solidInSpot, 0) << "scale " << scale;
        for (int y = 0; y < hy; ++y) {
            for (int x = 0; x < img.width() / 2; ++x) {
                EXPECT_EQ(AlphaAt(img, x, y), 0) << "scale " << scale << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
