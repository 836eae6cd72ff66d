// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scenery of the reef's four planes, from the distant hills to the rubble in front of
// the camera.
#include <cmath>

#include "reef_parts.h"

namespace art::reef {

// Distant reef: a low, hazy line of hills and coral heads.
void PaintFar(ReefPlane& pl) {
    const QColor rock(120, 130, 140);
    pl.Ridge(
        -20, ReefWidth + 20,
        [](double x) {
            // A long low line with a tall, distant pinnacle towards the right.
            return 478 + 34 * Fbm(x / 210.0, 0.3, 4, 101u) -
                   40 * std::exp(-std::pow((x - 140) / 120.0, 2)) -
                   130 * std::exp(-std::pow((x - 560) / 46.0, 2)) -
                   40 * std::exp(-std::pow((x - 700) / 110.0, 2)) +
                   10 * Fbm(x / 30.0, 0.7, 3, 102u);
        },
        rock, Material::Rock);
    for (int i = 0; i < 14; ++i) {
        const double x = 30 + i * 66 + pl.rng().Range(-20, 20);
        const double y = 488 + 30 * Fbm(x / 210.0, 0.3, 4, 101u) -
                         40 * std::exp(-std::pow((x - 140) / 120.0, 2));
        const double ry = pl.rng().Range(10, 18);
        const double rx = pl.rng().Range(16, 34);
        pl.Fill(pl.Blob(x, y - 4, rx, ry, 0.2, 200u + i), rock, Material::Brain);
    }
}

// Middle distance: a ridge with a coral bommie, coral heads and branching silhouettes.
void PaintMid(ReefPlane& pl) {
    // A loose school of small fish, in the middle distance.
    Rng& rng = pl.rng();
    for (int i = 0; i < 34; ++i) {
        const double dx = rng.Range(-1, 1);
        const double spreadX = rng.Unit();
        const double dy = rng.Range(-1, 1);
        const double spreadY = rng.Unit();
        const double x = 470 + 90 * dx * spreadX + i * 2.0;
        const double y = 330 + 30 * dy * spreadY - i * 0.6;
        const double len = rng.Range(4.0, 6.5);
        QPainterPath f;
        f.addEllipse(QPointF(x, y), len / 2, len / 5);
        f.moveTo(x + len / 2 - 0.5, y);
        f.lineTo(x + len / 2 + 1.8, y - 1.3);
        f.lineTo(x + len / 2 + 1.8, y + 1.3);
        f.closeSubpath();
        pl.Fill(f.simplified(), QColor(70, 80, 100), Material::None);
    }
    const QColor rock(140, 132, 122);
    auto top = [](double x) {
        return 540 + 26 * Fbm(x / 150.0, 1.7, 4, 111u) -
               44 * std::exp(-std::pow((x - 30) / 90.0, 2));
    };
    pl.Ridge(-20, ReefWidth + 20, top, rock, Material::Rock);
    // The bommie: a tower of coral heads standing off the ridge.
    QPainterPath tower;
    tower.moveTo(392, 560);
    tower.cubicTo(404, 520, 412, 480, 424, 456);
    tower.cubicTo(440, 440, 470, 440, 486, 458);
    tower.cubicTo(496, 486, 500, 524, 520, 560);
    tower.closeSubpath();
    pl.FillLit(tower, rock, Material::Rock);
    const QPointF heads[] = {{430, 452}, {466, 446}, {448, 438}, {490, 470}, {414, 480}};
    for (int i = 0; i < 5; ++i) {
        pl.FillLit(pl.Blob(heads[i].x(), heads[i].y(), 20 - i * 1.5, 11 - i * 0.8, 0.25, 121u + i),
                   ReefPlane::MixColour(rock, QColor(180, 160, 120), 0.5 + i / 10.0),
                   Material::Brain);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = 150 + i * 60 + pl.rng().Range(-18, 18);
        if (std::fabs(x - 450) < 45) {
            continue;
        }
        const double ry = pl.rng().Range(8, 14);
        const double rx = pl.rng().Range(14, 26);
        pl.FillLit(pl.Blob(x, top(x) + 2, rx, ry, 0.2, 130u + i), QColor(150, 140, 115),
                   Material::Brain);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = 190 + i * 95 + pl.rng().Range(-25, 25);
        pl.Branch(QPointF(x, top(x) + 6), pl.rng().Range(-0.2, 0.2), 18, 5.0, 3,
                  QColor(150, 135, 165), QColor(195, 185, 215), Material::Branch);
    }
    pl.Fan(QPointF(560, top(560) + 4), 40, 0.1, QColor(160, 95, 160));
    pl.Fan(QPointF(300, top(300) + 4), 34, -0.1, QColor(150, 100, 150));
}

namespace {

// The foreground reef's rock, and its rock grown over with weed.
const QColor NearRock(136, 124, 108);
const QColor NearMoss(112, 130, 92);

// Two boulder piles, the left one high on the left and stepping down towards the middle.
// `seed` numbers the boulders' outlines, one after the other.
void PaintNearPiles(ReefPlane& pl, std::uint32_t& seed) {
    Rng& rng = pl.rng();
    // Left pile, high on the left and stepping down towards the middle.
    pl.Ridge(
        -20, 340,
        [](double x) {
            return 660 - 270 * std::exp(-std::pow((x - 50) / 150.0, 2)) +
                   14 * Fbm(x / 40.0, 2.0, 4, 141u);
        },
        NearRock, Material::Rock);
    const struct {
        double x, y, rx, ry;
        bool moss;
    } leftRocks[] = {{40, 430, 72, 56, false}, {150, 470, 62, 44, true}, {228, 540, 54, 36, false},
                     {96, 520, 66, 46, false}, {10, 560, 60, 46, true},  {300, 600, 58, 32, false}};
    for (const auto& r : leftRocks) {
        pl.FillLit(pl.Blob(r.x, r.y, r.rx, r.ry, 0.2, seed++),
                   r.moss ? ReefPlane::MixColour(NearRock, NearMoss, 0.6) : NearRock,
                   Material::Rock);
    }

    // Right pile.
    pl.Ridge(
        540, ReefWidth + 20,
        [](double x) {
            return 660 - 270 * std::exp(-std::pow((x - 850) / 170.0, 2)) +
                   14 * Fbm(x / 40.0, 3.0, 4, 142u);
        },
        NearRock, Material::Rock);
    const QPointF rightRocks[] = {{770, 470}, {860, 420}, {680, 540}, {620, 590}};
    for (const QPointF& r : rightRocks) {
        const double ry = rng.Range(34, 50);
        const double rx = rng.Range(50, 80);
        pl.FillLit(pl.Blob(r.x(), r.y(), rx, ry, 0.2, seed++), NearRock, Material::Rock);
    }
}

// The sand floor in front of the piles' feet, with rubble and stones.
void PaintNearFloor(ReefPlane& pl, std::uint32_t& seed) {
    Rng& rng = pl.rng();
    // Sand floor in front of the piles' feet.
    pl.Ridge(
        -20, ReefWidth + 20, [](double x) { return 638 + 12 * Fbm(x / 70.0, 4.0, 3, 140u); },
        QColor(200, 188, 156), Material::Sand);

    // Rubble along the bottom between the piles, and stones scattered over the sand so its
    // edge never runs straight.
    for (int i = 0; i < 12; ++i) {
        const double x = 240 + i * 36 + rng.Range(-10, 10);
        const double grey = rng.Unit();
        const double ry = rng.Range(10, 16);
        const double rx = rng.Range(16, 30);
        const double y = 628 + rng.Range(-6, 10);
        pl.FillLit(pl.Blob(x, y, rx, ry, 0.25, seed++),
                   ReefPlane::MixColour(NearRock, QColor(150, 150, 140), grey * 0.5),
                   Material::Rock);
    }
    for (int i = 0; i < 26; ++i) {
        // Mostly near the feet of the two piles, bigger the nearer they lie.
        const double side = rng.Unit() < 0.5 ? rng.Range(-20, 330) : rng.Range(560, ReefWidth + 20);
        const double x = rng.Unit() < 0.75 ? side : rng.Range(300, 600);
        const double y = rng.Range(640, 730);
        const double r = rng.Range(5, 13) * (0.6 + (y - 636) / 110.0);
        const double rx = r * rng.Range(1.0, 1.8);
        // A soft dark patch on the sand under each stone.
        QPainterPath contact;
        contact.addEllipse(QPointF(x + 2, y + r * 0.3), rx * 1.25, r * 0.45);
        pl.Fill(contact, QColor(30, 30, 40, 110), Material::Sand);
        pl.FillLit(pl.Blob(x, y, rx, r, 0.3, seed++, true),
                   ReefPlane::MixColour(NearRock, QColor(170, 165, 150), rng.Unit() * 0.6),
                   Material::Rock);
    }
}

// Brain corals, sea fans, boulder and branching corals and tube sponges on the piles.
void PaintNearCorals(ReefPlane& pl) {
    // Brain corals, domed with meandering grooves.
    pl.FillLit(pl.Blob(92, 384, 60, 34, 0.08, 160u, true), QColor(206, 186, 124), Material::Brain);
    pl.FillLit(pl.Blob(312, 590, 46, 27, 0.08, 161u, true), QColor(210, 176, 136), Material::Brain);
    pl.FillLit(pl.Blob(676, 456, 44, 26, 0.08, 162u, true), QColor(186, 194, 136), Material::Brain);
    pl.FillLit(pl.Blob(205, 506, 30, 18, 0.08, 163u, true), QColor(196, 160, 150), Material::Brain);

    // Sea fans standing on the piles.
    pl.Fan(QPointF(150, 436), 96, -0.1, QColor(196, 84, 156));
    pl.Fan(QPointF(770, 428), 84, 0.15, QColor(176, 74, 166));

    // Boulder corals and branching corals in the middle ground.
    pl.Boulders(QPointF(486, 606), 4, 30, QColor(128, 140, 104), 170u);
    pl.Boulders(QPointF(150, 560), 3, 26, QColor(150, 124, 112), 175u);
    for (int i = 0; i < 5; ++i) {
        pl.Branch(QPointF(372 + i * 12, 622), -0.6 + i * 0.3, 28, 7.0, 3, QColor(176, 156, 196),
                  QColor(232, 222, 246), Material::Branch);
    }
    for (int i = 0; i < 3; ++i) {
        pl.Branch(QPointF(236 + i * 14, 520 + i * 4), -0.4 + i * 0.4, 20, 5.5, 3,
                  QColor(160, 176, 206), QColor(220, 236, 250), Material::Branch);
    }
    for (int i = 0; i < 3; ++i) {
        pl.Branch(QPointF(612 + i * 12, 574), -0.3 + i * 0.3, 22, 6.0, 3, QColor(206, 156, 150),
                  QColor(246, 216, 206), Material::Branch);
    }

    // Tube sponges.
    pl.Sponges(QPointF(552, 606), 4, 62, QColor(230, 140, 76));
    pl.Sponges(QPointF(36, 396), 3, 30, QColor(176, 126, 196));
}

// A row of weed blades: where the row starts and how far apart the blades stand, and the range
// each blade's lean, width and height is drawn from. A row with `baseJitter` draws how far each
// blade's foot lies below `base.y()` last.
struct WeedRow {
    int blades;
    QPointF base;
    double spacing;
    double leanLow, leanHigh;
    double widthLow, widthHigh;
    double heightLow, heightHigh;
    double baseJitter;  // 0: every foot on `base.y()`, and no draw for it
    QColor colour;
};

// Draws one row; the order of the draws is the reef's, which the committed pictures record.
void PaintWeedRow(ReefPlane& pl, const WeedRow& row) {
    Rng& rng = pl.rng();
    for (int i = 0; i < row.blades; ++i) {
        const double lean = rng.Range(row.leanLow, row.leanHigh);
        const double width = rng.Range(row.widthLow, row.widthHigh);
        const double height = rng.Range(row.heightLow, row.heightHigh);
        const double y = row.base.y() + (row.baseJitter > 0 ? rng.Range(0, row.baseJitter) : 0);
        pl.Weed(QPointF(row.base.x() + i * row.spacing, y), height, width, lean, row.colour);
    }
}

// Weed swaying up from between the corals.
void PaintNearWeed(ReefPlane& pl) {
    const QColor weed(104, 156, 72);
    // clang-format off
    const WeedRow rows[] = {
        {6, {268, 566}, 7, -0.15, 0.2,  5, 8, 36, 70,  8,  weed},
        {5, {420, 632}, 8, -0.1,  0.25, 4, 7, 30, 56,  0,  ReefPlane::MixColour(weed, QColor(150, 130, 60), 0.4)},
        {7, {700, 446}, 9, -0.2,  0.1,  6, 9, 60, 120, 10, weed},
    };
    // clang-format on
    for (const WeedRow& row : rows) {
        PaintWeedRow(pl, row);
    }
}

}  // namespace

// The foreground reef: boulder piles left and right, corals, sponges, weed and sand.
void PaintNear(ReefPlane& pl) {
    std::uint32_t seed = 150;
    PaintNearPiles(pl, seed);
    PaintNearFloor(pl, seed);
    PaintNearCorals(pl);
    PaintNearWeed(pl);
}

// Out-of-focus rubble right in front of the camera, along the bottom edge.
void PaintFront(ReefPlane& pl) {
    Rng& rng = pl.rng();
    std::uint32_t seed = 500;
    for (int i = 0; i < 14; ++i) {
        const double x = i * 72 + rng.Range(-20, 20);
        const double ry = rng.Range(40, 70);
        const double rx = rng.Range(50, 90);
        const double y = 800 + rng.Range(-10, 30);
        pl.FillLit(pl.Blob(x, y, rx, ry, 0.25, seed++), QColor(120, 110, 100), Material::Rock);
    }
    pl.Fan(QPointF(880, 800), 130, -0.3, QColor(150, 70, 120));
    PaintWeedRow(pl, {6, {30, 790}, 10, 0.0, 0.3, 8, 12, 80, 140, 0, QColor(90, 130, 70)});
}

}  // namespace art::reef
