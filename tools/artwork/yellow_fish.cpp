// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yellow fish: a deep-bodied bright yellow reef fish facing right.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art.h"
#include "noise.h"
#include "raster.h"

namespace art {

namespace {

// Body without fins: pointed snout on the right, narrow tail stalk on the left.
QPainterPath Body() {
    QPainterPath p;
    p.moveTo(382, 160);
    p.cubicTo(374, 122, 344, 74, 288, 54);
    p.cubicTo(226, 32, 150, 58, 96, 114);
    p.lineTo(74, 132);
    p.lineTo(74, 170);
    p.lineTo(96, 186);
    p.cubicTo(150, 244, 226, 270, 288, 250);
    p.cubicTo(338, 234, 374, 200, 382, 160);
    p.closeSubpath();
    return p;
}

QPainterPath DorsalFin() {
    QPainterPath p;
    p.moveTo(306, 64);
    p.cubicTo(282, 22, 214, 8, 156, 20);
    p.cubicTo(114, 30, 84, 74, 70, 128);
    p.lineTo(200, 150);
    p.closeSubpath();
    return p;
}

QPainterPath AnalFin() {
    QPainterPath p;
    p.moveTo(292, 244);
    p.cubicTo(268, 282, 206, 292, 156, 280);
    p.cubicTo(114, 268, 84, 228, 70, 174);
    p.lineTo(200, 150);
    p.closeSubpath();
    return p;
}

// Broad tail with a gently hollow trailing edge.
QPainterPath TailFin() {
    QPainterPath p;
    p.moveTo(88, 124);
    p.cubicTo(64, 110, 38, 86, 12, 64);
    p.cubicTo(30, 110, 32, 190, 12, 236);
    p.cubicTo(38, 214, 64, 190, 88, 178);
    p.closeSubpath();
    return p;
}

// A rounded fan, its root just behind the gill cover.
QPainterPath PectoralFin() {
    QPainterPath p;
    p.moveTo(286, 151);
    p.cubicTo(264, 136, 228, 132, 206, 142);
    p.cubicTo(200, 150, 203, 160, 212, 166);
    p.cubicTo(236, 176, 266, 172, 286, 166);
    p.closeSubpath();
    return p;
}

QPainterPath PelvicFin() {
    QPainterPath p;
    p.moveTo(290, 232);
    p.cubicTo(280, 258, 262, 276, 240, 288);
    p.cubicTo(246, 262, 258, 242, 272, 228);
    p.closeSubpath();
    return p;
}

// Rear edge of the gill cover, the line everything "behind the gill" is measured from.
QPainterPath GillLine() {
    QPainterPath p;
    p.moveTo(304, 76);
    p.cubicTo(284, 110, 282, 186, 306, 226);
    return p;
}

// Fills a fin with a gradient from its base colour to a paler rim and radiating rays.
void PaintFin(QPainter& p, const QPainterPath& fin, QPointF base, QPointF tip, QPointF rayFocus) {
    QLinearGradient g(base, tip);
    g.setColorAt(0.0, QColor(246, 184, 8));
    g.setColorAt(0.7, QColor(255, 214, 30));
    g.setColorAt(1.0, QColor(255, 232, 110, 225));
    p.fillPath(fin, g);
    p.save();
    p.setClipPath(fin);
    p.setPen(QPen(QColor(214, 138, 0, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int a = 0; a < 360; a += 5) {
        const double r = a * M_PI / 180.0;
        p.drawLine(rayFocus, rayFocus + QPointF(400 * std::cos(r), 400 * std::sin(r)));
    }
    p.restore();
}

}  // namespace

QImage YellowFish(int scale) {
    QImage img =
        NewCanvas(assets::YellowFishPicture.width, assets::YellowFishPicture.height, scale);
    const QPainterPath body = Body();
    QPainter p;
    BeginPainter(p, img, scale);

    PaintFin(p, DorsalFin(), QPointF(200, 90), QPointF(190, 12), QPointF(215, 170));
    PaintFin(p, AnalFin(), QPointF(200, 210), QPointF(190, 290), QPointF(215, 130));
    PaintFin(p, TailFin(), QPointF(86, 150), QPointF(12, 150), QPointF(112, 150));
    PaintFin(p, PelvicFin(), QPointF(280, 232), QPointF(242, 286), QPointF(300, 214));

    // Deeper gold along the back, paler towards the belly.
    QLinearGradient bodyFill(0, 40, 0, 262);
    bodyFill.setColorAt(0.0, QColor(248, 186, 6));
    bodyFill.setColorAt(0.45, QColor(255, 218, 24));
    bodyFill.setColorAt(1.0, QColor(255, 238, 120));
    p.fillPath(body, bodyFill);

    // Scales: rows of small arcs opening towards the head, only behind the gill cover.
    p.save();
    QPainterPath scaled;
    scaled.addRect(0, 0, 296, 300);
    p.setClipPath(body.intersected(scaled));
    // Scales fade out towards the fins and shift slightly from row to row, so they read as
    // texture rather than a net.
    const double step = 11.0;
    Rng rng(77);
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 30; ++col) {
            const double cx = 70 + col * step + (row % 2) * step / 2 + rng.Range(-0.8, 0.8);
            const double cy = 40 + row * step * 0.82 + rng.Range(-0.6, 0.6);
            const double fromMid = std::fabs(cy - 150) / 110.0;
            const double k = std::clamp(1.1 - fromMid, 0.0, 1.0) * rng.Range(0.6, 1.0);
            QRectF arc(cx - 7, cy - 7, 14, 14);
            p.setPen(QPen(QColor(200, 120, 0, int(58 * k)), 1.0));
            p.drawArc(arc, 110 * 16, 140 * 16);
            p.setPen(QPen(QColor(255, 250, 200, int(70 * k)), 0.9));
            p.drawArc(arc.translated(1.4, 0), 120 * 16, 120 * 16);
        }
    }
    p.restore();
    p.end();

    ShadeVolume(
        img,
        Coverage(body, assets::YellowFishPicture.width, assets::YellowFishPicture.height, scale),
        scale, 34, 0.35, -1.0, 1.3, 0.9, 0.22, QColor(196, 96, 0));

    BeginPainter(p, img, scale);
    // The gill cover: a brown crease with a lit edge in front of it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 170, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(GillLine().translated(2.2, 0));
    p.setPen(QPen(QColor(176, 104, 0, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(GillLine());

    // The small dark patch just behind the gill cover: a crescent hugging the cover's edge
    // (a round spot here would read as a second eye).
    {
        auto gill = [](double t) {
            const QPointF a(304, 76), b(284, 110), c(282, 186), d(306, 226);
            const double u = 1 - t;
            return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
        };
        QPainterPath crescent;
        const double t0 = 0.13;
        const double t1 = 0.33;
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const QPointF q = gill(t0 + (t1 - t0) * i / n) - QPointF(2.5, 0);
            i == 0 ? crescent.moveTo(q) : crescent.lineTo(q);
        }
        for (int i = n; i >= 0; --i) {
            const double w = 7.0 * std::pow(std::sin(M_PI * i / n), 0.7);
            crescent.lineTo(gill(t0 + (t1 - t0) * i / n) - QPointF(2.5 + w, 0));
        }
        crescent.closeSubpath();
        QLinearGradient dark(276, 0, 290, 0);
        dark.setColorAt(0.0, QColor(120, 70, 0, 200));
        dark.setColorAt(0.5, QColor(60, 32, 8, 235));
        dark.setColorAt(1.0, QColor(30, 18, 10, 250));
        p.fillPath(crescent, dark);
    }

    // Lateral line, running parallel to the back.
    QPainterPath lateral;
    lateral.moveTo(290, 84);
    lateral.cubicTo(236, 58, 150, 76, 92, 136);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 248, 190, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lateral);

    // Pectoral fin: partly see-through over the flank, with a faint shadow beneath it.
    const QPainterPath pectoral = PectoralFin();
    p.fillPath(pectoral.translated(2, 5), QColor(190, 100, 0, 45));
    QLinearGradient pg(286, 156, 202, 150);
    pg.setColorAt(0.0, QColor(255, 212, 36, 235));
    pg.setColorAt(0.7, QColor(255, 232, 110, 170));
    pg.setColorAt(1.0, QColor(255, 244, 170, 120));
    p.fillPath(pectoral, pg);
    p.save();
    p.setClipPath(pectoral);
    p.setPen(QPen(QColor(206, 132, 0, 120), 0.9));
    for (int i = -6; i <= 6; ++i) {
        p.drawLine(QPointF(290, 159), QPointF(196, 154 + i * 5.0));
    }
    p.restore();
    p.setPen(QPen(QColor(200, 130, 0, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pectoral);

    // Eye: golden iris, dark pupil, a glint towards the light.
    const QPointF eye(328, 116);
    p.setPen(QPen(QColor(150, 86, 0, 200), 1.6));
    QRadialGradient iris(eye, 14);
    iris.setColorAt(0.0, QColor(255, 236, 160));
    iris.setColorAt(1.0, QColor(230, 160, 20));
    p.setBrush(iris);
    p.drawEllipse(eye, 13.5, 13.5);
    p.setPen(Qt::NoPen);
    QRadialGradient pupil(eye + QPointF(-1.5, 1.5), 9);
    pupil.setColorAt(0.0, QColor(30, 36, 60));
    pupil.setColorAt(1.0, QColor(6, 6, 12));
    p.setBrush(pupil);
    p.drawEllipse(eye, 8.5, 8.5);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(eye + QPointF(3.2, -3.4), 2.8, 2.8);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(eye + QPointF(-3.0, 3.6), 1.4, 1.4);

    // Small mouth at the tip of the snout.
    p.setPen(QPen(QColor(150, 80, 0, 220), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(381, 162), QPointF(368, 166));

    // A fine warm outline holds the silhouette together when the picture is small.
    QPainterPath all =
        body.united(DorsalFin()).united(AnalFin()).united(TailFin()).united(PelvicFin());
    p.setPen(QPen(QColor(170, 100, 0, 190), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(all.simplified());
    p.end();
    return img;
}

}  // namespace art
