// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The red fish: a slender red-orange fish with a long forked tail facing left.
#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "raster.h"

namespace art {

namespace {

// Body without fins: snout on the left, tail stalk on the right.
QPainterPath Body() {
    QPainterPath p;
    p.moveTo(5, 60);
    p.cubicTo(12, 42, 42, 27, 88, 25);
    p.cubicTo(140, 23, 184, 36, 214, 49);
    p.lineTo(228, 53);
    p.lineTo(228, 66);
    p.lineTo(214, 70);
    p.cubicTo(184, 82, 140, 92, 88, 91);
    p.cubicTo(44, 90, 14, 78, 5, 60);
    p.closeSubpath();
    return p;
}

// Two long, narrow lobes with a deep notch between them.
QPainterPath TailFin() {
    QPainterPath p;
    p.moveTo(210, 52);
    p.cubicTo(242, 40, 270, 20, 297, 3);
    p.cubicTo(284, 22, 266, 44, 250, 59.5);
    p.cubicTo(266, 75, 284, 97, 297, 112);
    p.cubicTo(270, 95, 242, 79, 210, 67);
    p.closeSubpath();
    return p;
}

QPainterPath DorsalFin() {
    QPainterPath p;
    p.moveTo(66, 30);
    p.cubicTo(84, 12, 124, 8, 156, 15);
    p.cubicTo(180, 21, 196, 33, 208, 47);
    p.lineTo(130, 44);
    p.closeSubpath();
    return p;
}

QPainterPath AnalFin() {
    QPainterPath p;
    p.moveTo(146, 86);
    p.cubicTo(164, 100, 188, 99, 208, 72);
    p.lineTo(160, 70);
    p.closeSubpath();
    return p;
}

QPainterPath PelvicFin() {
    QPainterPath p;
    p.moveTo(64, 86);
    p.cubicTo(76, 96, 88, 102, 102, 106);
    p.cubicTo(94, 96, 86, 90, 80, 84);
    p.closeSubpath();
    return p;
}

QPainterPath PectoralFin() {
    QPainterPath p;
    p.moveTo(54, 62);
    p.cubicTo(70, 52, 92, 54, 104, 60);
    p.cubicTo(92, 68, 70, 72, 54, 68);
    p.closeSubpath();
    return p;
}

QPainterPath GillLine() {
    QPainterPath p;
    p.moveTo(50, 32);
    p.cubicTo(40, 48, 40, 72, 50, 86);
    return p;
}

// Fills a fin with red at its base fading to orange, and draws its rays from a focus.
void PaintFin(QPainter& p, const QPainterPath& fin, QPointF base, QPointF tip, QPointF focus,
              int rays, double spread) {
    QLinearGradient g(base, tip);
    g.setColorAt(0.0, QColor(214, 44, 22));
    g.setColorAt(0.6, QColor(244, 96, 36));
    g.setColorAt(1.0, QColor(255, 140, 70, 220));
    p.fillPath(fin, g);
    p.save();
    p.setClipPath(fin);
    p.setPen(QPen(QColor(150, 16, 10, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
    const QPointF dir = tip - base;
    for (int i = 0; i < rays; ++i) {
        const double t = rays == 1 ? 0.0 : (i / double(rays - 1) - 0.5) * spread;
        const QPointF side(-dir.y() * t, dir.x() * t);
        p.drawLine(focus, focus + (dir + side) * 3.0);
    }
    p.restore();
}

}  // namespace

QImage RedFish(int scale) {
    QImage img = NewCanvas(assets::RedFishPicture.width, assets::RedFishPicture.height, scale);
    const QPainterPath body = Body();
    QPainter p;
    BeginPainter(p, img, scale);

    PaintFin(p, DorsalFin(), QPointF(140, 40), QPointF(140, 10), QPointF(150, 70), 15, 4.0);
    PaintFin(p, AnalFin(), QPointF(175, 76), QPointF(180, 96), QPointF(170, 50), 7, 3.0);
    PaintFin(p, PelvicFin(), QPointF(70, 86), QPointF(100, 104), QPointF(60, 80), 4, 0.6);

    // The tail: deeper red along the lobes' outer edges, rays running out to the tips. Drawn on
    // its own layer so it can also be laid over the tail stalk, hiding the seam.
    const QPainterPath tail = TailFin();
    QImage tailLayer =
        NewCanvas(assets::RedFishPicture.width, assets::RedFishPicture.height, scale);
    {
        QPainter tp;
        BeginPainter(tp, tailLayer, scale);
        QLinearGradient tg(218, 59, 297, 59);
        tg.setColorAt(0.0, QColor(222, 56, 24));
        tg.setColorAt(0.5, QColor(246, 104, 40));
        tg.setColorAt(1.0, QColor(226, 54, 30, 235));
        tp.fillPath(tail, tg);
        tp.setClipPath(tail);
        tp.setPen(QPen(QColor(150, 16, 10, 140), 0.8));
        for (int i = -9; i <= 9; ++i) {
            const double t = i / 9.0;
            tp.drawLine(QPointF(214, 59 + 8 * t), QPointF(300, 59 + 58 * t + (t > 0 ? 6 : -6) * t));
        }
        tp.setPen(QPen(QColor(170, 20, 14, 200), 3.2));
        tp.setBrush(Qt::NoBrush);
        tp.drawPath(tail);
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, tailLayer);
    p.restore();

    // Countershaded body: dark red back, orange flank, pale belly.
    QLinearGradient bodyFill(0, 24, 0, 92);
    bodyFill.setColorAt(0.0, QColor(184, 26, 18));
    bodyFill.setColorAt(0.4, QColor(232, 74, 32));
    bodyFill.setColorAt(0.75, QColor(250, 128, 70));
    bodyFill.setColorAt(1.0, QColor(255, 186, 140));
    p.fillPath(body, bodyFill);

    p.save();
    QPainterPath behindGill;
    behindGill.addRect(46, 0, 300, 115);
    p.setClipPath(body.intersected(behindGill));
    // Pale stripes along the flank, bending with the body.
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        const double y = 44 + i * 11;
        s.moveTo(46, y + 2);
        s.cubicTo(100, y - 4 - i, 170, y + 2 - i * 0.5, 228, 59 - (1 - i) * 3);
        p.setPen(QPen(QColor(255, 210, 170, 90 - i * 15), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    }
    const double step = 7.0;
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 30; ++col) {
            const double cx = 48 + col * step + (row % 2) * step / 2;
            const double cy = 22 + row * step * 0.8;
            QRectF arc(cx - 4.5, cy - 4.5, 9, 9);
            p.setPen(QPen(QColor(120, 10, 6, 70), 0.8));
            p.drawArc(arc, -70 * 16, 140 * 16);
            p.setPen(QPen(QColor(255, 200, 160, 60), 0.7));
            p.drawArc(arc.translated(-1.0, 0), -60 * 16, 120 * 16);
        }
    }
    p.restore();
    p.end();

    // The body rounds off into the tail without a crease at the root.
    const Plane relief = Coverage(body.united(tail), assets::RedFishPicture.width,
                                  assets::RedFishPicture.height, scale);
    ShadeVolume(img,
                Coverage(body, assets::RedFishPicture.width, assets::RedFishPicture.height, scale),
                scale, 14, -0.3, -1.0, 1.3, 0.9, 0.3, QColor(110, 6, 16), &relief);

    BeginPainter(p, img, scale);
    DrawFadingIn(p, tailLayer, scale, QPointF(214, 0), QPointF(231, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 190, 150, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(GillLine().translated(-1.6, 0));
    p.setPen(QPen(QColor(130, 12, 8, 210), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(GillLine());

    const QPainterPath pectoral = PectoralFin();
    QLinearGradient pg(54, 64, 104, 60);
    pg.setColorAt(0.0, QColor(240, 90, 40, 230));
    pg.setColorAt(1.0, QColor(255, 170, 120, 150));
    p.fillPath(pectoral, pg);
    p.save();
    p.setClipPath(pectoral);
    p.setPen(QPen(QColor(170, 30, 14, 140), 0.7));
    for (int i = -4; i <= 4; ++i) {
        p.drawLine(QPointF(50, 64), QPointF(110, 62 + i * 3));
    }
    p.restore();

    // Large eye, as in fish that hunt at dusk.
    const QPointF eye(28, 50);
    p.setPen(QPen(QColor(110, 10, 6, 220), 1.1));
    QRadialGradient iris(eye, 9);
    iris.setColorAt(0.0, QColor(255, 220, 150));
    iris.setColorAt(1.0, QColor(220, 90, 40));
    p.setBrush(iris);
    p.drawEllipse(eye, 8.6, 8.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 8, 14));
    p.drawEllipse(eye, 5.4, 5.4);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(eye + QPointF(-2.0, -2.2), 1.9, 1.9);

    p.setPen(QPen(QColor(120, 14, 8, 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 62), QPointF(15, 64));

    QPainterPath all = body.united(tail).united(DorsalFin()).united(AnalFin()).united(PelvicFin());
    p.setPen(QPen(QColor(120, 14, 8, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(all.simplified());
    p.end();
    return img;
}

}  // namespace art
