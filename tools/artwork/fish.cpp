// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one painter of every fish style.
#include "fish.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "noise.h"

namespace art {

namespace {

// Turns a FishStyle into a finished picture in three passes over one image. A tail, if the style
// has one, is first painted on a layer of its own. The flat pass lays down the fins, that layer,
// the body and its markings; the shading pass reworks the result through coverage masks; the last
// pass adds the tail again, then the gill, pectoral fin, eye, mouth and outline, which thus stay
// unshaded. The order matters, since later paint covers earlier paint. Helpers may leave the pen
// or brush changed, so a new step must set its own.
void DrawFan(QPainter& p, const LineFan& fan) {
    p.setPen(fan.pen.Make());
    // Draws 2 * count + 1 lines, the middle one at t = 0. A normalised fan keeps t within -1 to 1
    // and needs a count of at least 1, or the division gives 0 / 0.
    for (int i = -fan.count; i <= fan.count; ++i) {
        const double t = fan.normalised ? i / double(fan.count) : double(i);
        // The flare grows with the distance from the middle line on either side, so it moves both
        // edges of the fan the same way.
        const double flare = std::fabs(t);
        p.drawLine(
            QPointF(fan.from.x() + fan.fromStep.x() * t, fan.from.y() + fan.fromStep.y() * t),
            QPointF(fan.to.x() + fan.toStep.x() * t + fan.toFlare.x() * flare,
                    fan.to.y() + fan.toStep.y() * t + fan.toFlare.y() * flare));
    }
}

// Fills a fin with the fish's fin gradient and draws its rays, clipped to it.
void PaintFin(QPainter& p, const FinLook& look, const Fin& fin) {
    const QPainterPath outline = MakePath(fin.outline);
    p.fillPath(outline, Linear{fin.base, fin.tip, look.stops}.Make());
    if (!look.rays) {
        return;
    }
    p.save();
    p.setClipPath(outline);
    p.setPen(look.rays->Make());
    // Spokes go round the full circle from the focus, 36 of them at 10 degrees, and the clip keeps
    // just the parts inside the fin.
    if (look.spokeDegrees > 0) {
        for (int a = 0; a < 360; a += look.spokeDegrees) {
            const double r = a * M_PI / 180.0;
            p.drawLine(fin.focus,
                       fin.focus + QPointF(look.reach * std::cos(r), look.reach * std::sin(r)));
        }
    } else {
        const QPointF dir = fin.tip - fin.base;
        for (int i = 0; i < fin.rays; ++i) {
            // Spaces the rays evenly about the fin's axis: 5 rays with a spread of 1 get -0.5,
            // -0.25, 0, 0.25 and 0.5. A single ray lies on the axis, which also avoids dividing by
            // zero.
            const double t = fin.rays == 1 ? 0.0 : (i / double(fin.rays - 1) - 0.5) * fin.spread;
            const QPointF side(-dir.y() * t, dir.x() * t);
            p.drawLine(fin.focus, fin.focus + (dir + side) * look.reach);
        }
    }
    p.restore();
}

QImage PaintTail(const TailLayer& tail, const assets::Picture& picture, int scale) {
    QImage layer = NewCanvas(picture.width, picture.height, scale);
    const QPainterPath outline = MakePath(tail.outline);
    QPainter p;
    BeginPainter(p, layer, scale);
    p.fillPath(outline, tail.fill.Make());
    // The clip also cuts the rim to its inner half, so a pen 2.2 wide shows about 1.1 inside the
    // edge.
    p.setClipPath(outline);
    auto rim = [&] {
        p.setPen(tail.rim.Make());
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    };
    if (tail.rimUnderRays) {
        rim();
        DrawFan(p, tail.rays);
    } else {
        DrawFan(p, tail.rays);
        rim();
    }
    // The painter has to finish before the layer is returned, because p is still alive while the
    // return value is made.
    p.end();
    return layer;
}

// Scales and stripes on the body, clipped to it.
void PaintMarkings(QPainter& p, const FishStyle& style, const QPainterPath& body) {
    p.save();
    if (style.markingsWithin) {
        QPainterPath within;
        within.addRect(*style.markingsWithin);
        p.setClipPath(body.intersected(within));
    } else {
        p.setClipPath(body);
    }
    p.setBrush(Qt::NoBrush);
    for (const Stroke& stripe : style.stripes) {
        p.setPen(stripe.pen.Make());
        p.drawPath(MakePath(stripe.path));
    }
    const Scales& s = style.scales;
    std::optional<Rng> rng;
    if (s.jitter) {
        // A fixed seed restarts the sequence on each call, so a style gives the same scales at
        // every painting.
        rng.emplace(s.jitter->seed);
    }
    for (int row = 0; row < s.rows; ++row) {
        for (int col = 0; col < s.columns; ++col) {
            // Odd rows shift by half a step, as bricks do: a step of 5.2 moves them by 2.6.
            double cx = s.origin.x() + col * s.step + (row % 2) * s.step / 2;
            double cy = s.origin.y() + row * s.rowStep * s.rowSquash;
            double k = 1.0;
            if (const auto& j = s.jitter) {
                // Each scale takes three numbers in a fixed order, even if it ends up invisible.
                // Adding or moving a draw changes all the scales after it.
                cx += rng->Range(-j->wobbleX, j->wobbleX);
                cy += rng->Range(-j->wobbleY, j->wobbleY);
                const double fromMiddle = std::fabs(cy - j->middleY) / j->fadeReach;
                // With a boost of 1.2 and a reach of 20, a scale 10 units from the middle gets 1.2
                // - 0.5 = 0.7 before the random dimming. This factor fades the arcs but not the
                // bars.
                k = std::clamp(j->fadeBoost - fromMiddle, 0.0, 1.0) * rng->Range(j->dimmest, 1.0);
            }
            for (const ScaleArc& arc : s.arcs) {
                QColor c = arc.pen.colour;
                c.setAlpha(int(c.alpha() * k));
                p.setPen(Pen{c, arc.pen.width, arc.pen.cap}.Make());
                const QRectF box(cx - arc.radius, cy - arc.radius, 2 * arc.radius, 2 * arc.radius);
                // Qt measures arc angles in sixteenths of a degree.
                p.drawArc(box.translated(arc.shift), arc.startDegrees * 16, arc.spanDegrees * 16);
            }
            for (const ScaleBar& bar : s.bars) {
                p.setPen(bar.pen.Make());
                p.drawLine(QPointF(cx + bar.from.x(), cy + bar.from.y()),
                           QPointF(cx + bar.to.x(), cy + bar.to.y()));
            }
        }
    }
    p.restore();
}

// The dark patch behind the gill cover (see GillPatch).
void PaintGillPatch(QPainter& p, const GillPatch& patch, const Path& line) {
    // The line must start with a Move and then a Cubic: the Move gives the start point, the Cubic
    // two control points and the end.
    const QPointF a = line[0].a, b = line[1].a, c = line[1].b, d = line[1].c;
    auto gill = [&](double t) {
        const double u = 1 - t;
        return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    };
    const double span = patch.t1 - patch.t0;
    const int n = patch.pieces;
    QPainterPath crescent;
    for (int i = 0; i <= n; ++i) {
        const QPointF q = gill(patch.t0 + span * i / n) - QPointF(patch.gap, 0);
        i == 0 ? crescent.moveTo(q) : crescent.lineTo(q);
    }
    for (int i = n; i >= 0; --i) {
        // The sine is zero at both ends and 1 halfway, so the way back meets the first edge in two
        // points. A larger swell narrows the patch towards its ends.
        const double w = patch.width * std::pow(std::sin(M_PI * i / n), patch.swell);
        crescent.lineTo(gill(patch.t0 + span * i / n) - QPointF(patch.gap + w, 0));
    }
    crescent.closeSubpath();
    p.fillPath(crescent, patch.fill.Make());
}

void PaintPectoral(QPainter& p, const Pectoral& fin) {
    const QPainterPath outline = MakePath(fin.outline);
    if (fin.shadowOffset) {
        p.fillPath(outline.translated(*fin.shadowOffset), fin.shadow);
    }
    p.fillPath(outline, fin.fill.Make());
    if (fin.rays) {
        p.save();
        p.setClipPath(outline);
        DrawFan(p, *fin.rays);
        p.restore();
    }
    if (fin.rim) {
        p.setPen(fin.rim->Make());
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
}

void SetDiscBrush(QPainter& p, const Disc& disc, QPointF centre) {
    if (disc.shade.empty()) {
        p.setBrush(disc.colour);
        return;
    }
    QRadialGradient g(centre + disc.shadeShift, disc.shadeRadius);
    for (const Stop& stop : disc.shade) {
        g.setColorAt(stop.at, stop.colour);
    }
    p.setBrush(g);
}

void PaintEye(QPainter& p, const Eye& eye) {
    p.setPen(eye.ring.Make());
    SetDiscBrush(p, eye.iris, eye.centre);
    p.drawEllipse(eye.centre, eye.iris.radius, eye.iris.radius);
    p.setPen(Qt::NoPen);
    SetDiscBrush(p, eye.pupil, eye.centre);
    p.drawEllipse(eye.centre, eye.pupil.radius, eye.pupil.radius);
    for (const Glint& glint : eye.glints) {
        p.setBrush(glint.colour);
        p.drawEllipse(eye.centre + glint.shift, glint.radius, glint.radius);
    }
}

// The flat-painted fish before shading: the fins behind the body, the tail layer, the body
// and its markings.
void PaintFlat(QImage& img, const FishStyle& style, const QPainterPath& body,
               const QImage& tailLayer, int scale) {
    QPainter p;
    BeginPainter(p, img, scale);
    for (const Fin& fin : style.fins) {
        PaintFin(p, style.finLook, fin);
    }
    if (style.tail) {
        p.save();
        p.resetTransform();
        // The layer already has the image's pixel size, so the painter's scaling must not apply to
        // it again.
        p.drawImage(0, 0, tailLayer);
        p.restore();
    }
    p.fillPath(body, style.bodyFill.Make());
    if (style.bodyOverlay) {
        p.fillPath(body, style.bodyOverlay->Make());
    }
    PaintMarkings(p, style, body);
    p.end();
}

// Rounds the body off with light and shadow, into the tail when it has a layer of its own.
void Shade(QImage& img, const FishStyle& style, const QPainterPath& body, const QPainterPath& tail,
           int scale) {
    const int w = style.picture.width;
    const int h = style.picture.height;
    const Plane mask = Coverage(body, w, h, scale);
    if (style.tail) {
        // Joined to the tail, the shape has no edge where the body alone would end.
        const Plane relief = Coverage(body.united(tail), w, h, scale);
        ShadeVolume(img, mask, scale, style.shadeRadius, style.lightX, style.lightY, style.lightZ,
                    style.shadeStrength, style.gloss, style.shadow, &relief);
    } else {
        ShadeVolume(img, mask, scale, style.shadeRadius, style.lightX, style.lightY, style.lightZ,
                    style.shadeStrength, style.gloss, style.shadow);
    }
}

// What lies over the shaded body: the tail faded in over its stalk, the gill, the lines, the
// pectoral fin, the eye and mouth, and an outline round everything.
void PaintOver(QImage& img, const FishStyle& style, const QPainterPath& body,
               const QPainterPath& tail, const QImage& tailLayer, int scale) {
    QPainter p;
    BeginPainter(p, img, scale);
    if (style.tail) {
        // The body has covered the tail's root since the flat pass; this second drawing blends the
        // tail over the end of the body.
        DrawFadingIn(p, tailLayer, scale, style.tail->fadeFrom, style.tail->fadeTo);
    }
    p.setBrush(Qt::NoBrush);
    const Gill& gill = style.gill;
    const QPainterPath gillLine = MakePath(gill.line);
    if (gill.lit) {
        p.setPen(gill.lit->pen.Make());
        p.drawPath(gillLine.translated(gill.lit->shift));
    }
    p.setPen(gill.crease.Make());
    p.drawPath(gillLine);
    if (gill.patch) {
        PaintGillPatch(p, *gill.patch, gill.line);
    }
    for (const Stroke& line : style.lines) {
        p.setBrush(Qt::NoBrush);
        p.setPen(line.pen.Make());
        p.drawPath(MakePath(line.path));
    }
    PaintPectoral(p, style.pectoral);
    PaintEye(p, style.eye);
    p.setPen(style.mouth.pen.Make());
    p.drawLine(style.mouth.from, style.mouth.to);

    // A fine outline holds the silhouette together when the picture is small.
    QPainterPath all = style.tail ? body.united(tail) : body;
    for (const Fin& fin : style.fins) {
        // Fins are merged in so that the line runs round the whole silhouette; the pectoral fin
        // lies on the body and is left out.
        all = all.united(MakePath(fin.outline));
    }
    p.setPen(style.outline.Make());
    // The eye leaves its last brush set, and drawPath would fill the whole fish with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(all.simplified());
    p.end();
}

}  // namespace

QImage PaintFish(const FishStyle& style, int scale) {
    QImage img = NewCanvas(style.picture.width, style.picture.height, scale);
    const QPainterPath body = MakePath(style.body);
    const QPainterPath tail = style.tail ? MakePath(style.tail->outline) : QPainterPath();
    const QImage tailLayer = style.tail ? PaintTail(*style.tail, style.picture, scale) : QImage();
    PaintFlat(img, style, body, tailLayer, scale);
    Shade(img, style, body, tail, scale);
    PaintOver(img, style, body, tail, tailLayer, scale);
    return img;
}

}  // namespace art
