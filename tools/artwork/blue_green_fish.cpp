// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The blue-green fish: a slim wrasse with a pinkish head facing left.
#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "raster.h"

namespace art {

namespace {

QPainterPath Body() {
    QPainterPath p;
    p.moveTo(4, 31);
    p.cubicTo(8, 22, 22, 15, 44, 14);
    p.cubicTo(82, 12, 130, 16, 160, 24);
    p.lineTo(170, 26);
    p.lineTo(170, 36);
    p.lineTo(160, 38);
    p.cubicTo(130, 45, 82, 48, 44, 47);
    p.cubicTo(22, 46, 8, 40, 4, 31);
    p.closeSubpath();
    return p;
}

// Crescent tail with drawn-out tips.
QPainterPath TailFin() {
    QPainterPath p;
    p.moveTo(156, 26);
    p.cubicTo(176, 18, 186, 10, 197, 3);
    p.cubicTo(188, 20, 188, 42, 197, 58);
    p.cubicTo(186, 51, 176, 44, 156, 36);
    p.closeSubpath();
    return p;
}

QPainterPath DorsalFin() {
    QPainterPath p;
    p.moveTo(38, 16);
    p.cubicTo(70, 5, 130, 6, 166, 23);
    p.lineTo(100, 22);
    p.closeSubpath();
    return p;
}

QPainterPath AnalFin() {
    QPainterPath p;
    p.moveTo(84, 45);
    p.cubicTo(112, 56, 146, 52, 166, 38);
    p.lineTo(110, 40);
    p.closeSubpath();
    return p;
}

QPainterPath PectoralFin() {
    QPainterPath p;
    p.moveTo(40, 31);
    p.cubicTo(50, 25, 62, 25, 70, 29);
    p.cubicTo(62, 36, 50, 38, 40, 36);
    p.closeSubpath();
    return p;
}

QPainterPath GillLine() {
    QPainterPath p;
    p.moveTo(38, 18);
    p.cubicTo(33, 26, 33, 38, 38, 45);
    return p;
}

// A fin of pink and blue bands running along its length.
void PaintBandedFin(QPainter& p, const QPainterPath& fin, QPointF base, QPointF tip) {
    QLinearGradient g(base, tip);
    g.setColorAt(0.0, QColor(40, 170, 150));
    g.setColorAt(0.35, QColor(232, 112, 182));
    g.setColorAt(0.7, QColor(70, 150, 230));
    g.setColorAt(1.0, QColor(120, 220, 255, 220));
    p.fillPath(fin, g);
}

}  // namespace

QImage BlueGreenFish(int scale) {
    QImage img =
        NewCanvas(assets::BlueGreenFishPicture.width, assets::BlueGreenFishPicture.height, scale);
    const QPainterPath body = Body();
    QPainter p;
    BeginPainter(p, img, scale);

    PaintBandedFin(p, DorsalFin(), QPointF(100, 20), QPointF(100, 8));
    PaintBandedFin(p, AnalFin(), QPointF(120, 44), QPointF(120, 53));

    // Tail: green at the root, pink along the crescent's tips. Drawn on its own layer so it
    // can also be laid over the tail stalk, hiding the seam.
    const QPainterPath tail = TailFin();
    QImage tailLayer =
        NewCanvas(assets::BlueGreenFishPicture.width, assets::BlueGreenFishPicture.height, scale);
    {
        QPainter tp;
        BeginPainter(tp, tailLayer, scale);
        QLinearGradient tg(164, 31, 197, 31);
        tg.setColorAt(0.0, QColor(40, 180, 150));
        tg.setColorAt(0.55, QColor(60, 170, 210));
        tg.setColorAt(1.0, QColor(236, 120, 190));
        tp.fillPath(tail, tg);
        tp.setClipPath(tail);
        tp.setPen(QPen(QColor(240, 120, 190, 230), 2.2));
        tp.setBrush(Qt::NoBrush);
        tp.drawPath(tail);
        tp.setPen(QPen(QColor(20, 90, 110, 110), 0.6));
        for (int i = -6; i <= 6; ++i) {
            tp.drawLine(QPointF(162, 31 + i * 0.8), QPointF(200, 31 + i * 4.6));
        }
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, tailLayer);
    p.restore();

    // Green back to blue belly.
    QLinearGradient bodyFill(0, 13, 0, 48);
    bodyFill.setColorAt(0.0, QColor(10, 140, 96));
    bodyFill.setColorAt(0.45, QColor(24, 190, 150));
    bodyFill.setColorAt(1.0, QColor(50, 150, 226));
    p.fillPath(body, bodyFill);

    // The pinkish head, blending into the body behind the gill cover.
    QLinearGradient head(0, 0, 56, 0);
    head.setColorAt(0.0, QColor(246, 140, 196));
    head.setColorAt(0.62, QColor(236, 120, 186));
    head.setColorAt(1.0, QColor(236, 120, 186, 0));
    p.fillPath(body, head);

    p.save();
    p.setClipPath(body);
    // Green bands across the head.
    p.setPen(QPen(QColor(50, 190, 150, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        s.moveTo(8 + i * 2, 24 + i * 6.5);
        s.cubicTo(16, 22 + i * 6.5, 26, 25 + i * 6, 36, 22 + i * 7);
        p.drawPath(s);
    }
    // Each scale of the flank carries a short pink-violet bar.
    const double step = 5.2;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 26; ++col) {
            const double cx = 46 + col * step + (row % 2) * step / 2;
            const double cy = 14 + row * 4.6;
            p.setPen(QPen(QColor(190, 80, 170, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(cx, cy - 1.6), QPointF(cx - 0.6, cy + 1.6));
        }
    }
    p.restore();
    p.end();

    // The body rounds off into the tail without a crease at the root.
    const Plane relief = Coverage(body.united(tail), assets::BlueGreenFishPicture.width,
                                  assets::BlueGreenFishPicture.height, scale);
    ShadeVolume(img,
                Coverage(body, assets::BlueGreenFishPicture.width,
                         assets::BlueGreenFishPicture.height, scale),
                scale, 7, -0.3, -1.0, 1.3, 0.9, 0.18, QColor(8, 60, 96), &relief);

    BeginPainter(p, img, scale);
    DrawFadingIn(p, tailLayer, scale, QPointF(163, 0), QPointF(171, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 50, 110, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(GillLine());

    const QPainterPath pectoral = PectoralFin();
    QLinearGradient pg(40, 33, 70, 30);
    pg.setColorAt(0.0, QColor(236, 120, 186, 230));
    pg.setColorAt(1.0, QColor(120, 200, 255, 160));
    p.fillPath(pectoral, pg);

    const QPointF eye(15, 26);
    p.setPen(QPen(QColor(90, 30, 60, 220), 0.7));
    p.setBrush(QColor(255, 150, 60));
    p.drawEllipse(eye, 3.8, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 14, 30));
    p.drawEllipse(eye, 2.3, 2.3);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(eye + QPointF(-1.0, -1.1), 0.9, 0.9);

    p.setPen(QPen(QColor(130, 40, 90, 220), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 32), QPointF(10, 33));

    QPainterPath all = body.united(tail).united(DorsalFin()).united(AnalFin());
    p.setPen(QPen(QColor(10, 70, 80, 200), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(all.simplified());
    p.end();
    return img;
}

}  // namespace art
