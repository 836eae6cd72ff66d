// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting one reef plane: the forms of rock, coral, sponge and weed.
#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "raster.h"
#include "reef_parts.h"

namespace art::reef {

// Both painters stay open from here until Finish, so every form is drawn twice in the same logical
// coordinates, once as colour and once as material id. pm_ keeps QPainter's default of no
// antialiasing, which the ids depend on: an edge blended halfway between None (0) and Polyp (8)
// would read back as 4, which is Fan.
ReefPlane::ReefPlane(int scale, std::uint64_t seed)
    : colour_(NewCanvas(ReefWidth, ReefHeight, scale)),
      material_(ReefWidth * scale, ReefHeight * scale, QImage::Format_RGB32),
      rng_(seed) {
    // A new QImage holds undefined pixels; black has red 0, which is Material::None.
    material_.fill(Qt::black);
    BeginPainter(pc_, colour_, scale);
    pm_.begin(&material_);
    pm_.scale(scale, scale);
}

// The id is written opaque even where the albedo is translucent, so the last form painted decides
// a pixel's texture while older colours may still show through.
void ReefPlane::Fill(const QPainterPath& path, const QColor& albedo, Material m) {
    pc_.fillPath(path, albedo);
    pm_.fillPath(path, MaterialColour(m));
}

// The shading runs down from the highest point of the whole form for at most 150 units. A form 300
// tall is at its darkest halfway down and stays so below. The crease goes into the colour only, so
// its outer half keeps the material of whatever lies there.
void ReefPlane::FillLit(const QPainterPath& path, const QColor& albedo, Material m) {
    const QRectF box = path.boundingRect();
    QLinearGradient g(0, box.top(), 0, box.top() + std::min(box.height(), 150.0));
    g.setColorAt(0.0, Scaled(albedo, 1.3));
    g.setColorAt(0.45, albedo);
    g.setColorAt(1.0, Scaled(albedo, 0.55));
    pc_.fillPath(path, g);
    pc_.strokePath(path, QPen(Scaled(albedo, 0.45), 1.1));
    pm_.fillPath(path, MaterialColour(m));
}

QColor ReefPlane::Scaled(const QColor& c, double k) {
    // Clamping keeps a brightened channel valid: 230 * 1.3 gives 299, stored as 255.
    auto ch = [k](int v) { return std::clamp(static_cast<int>(v * k), 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

void ReefPlane::Stroke(const QPainterPath& path, double width, const QColor& albedo, Material m) {
    const QPen pen(albedo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pc_.strokePath(path, pen);
    pm_.strokePath(path,
                   QPen(MaterialColour(m), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void ReefPlane::Ridge(double x0, double x1, const std::function<double(double)>& top,
                      const QColor& albedo, Material m) {
    QPainterPath p;
    // The base lies 20 units below the picture so that the crease along it stays out of sight.
    p.moveTo(x0, ReefHeight + 20);
    for (double x = x0; x <= x1; x += 2.0) {
        p.lineTo(x, top(x));
    }
    p.lineTo(x1, ReefHeight + 20);
    p.closeSubpath();
    FillLit(p, albedo, m);
}

QPainterPath ReefPlane::Blob(double cx, double cy, double rx, double ry, double wobble,
                             std::uint32_t seed, bool flatBottom) {
    QPainterPath p;
    for (int i = 0; i <= 96; ++i) {
        const double a = i * 2.0 * M_PI / 96.0;
        // The noise is read round a circle, so the last point meets the first without a step. The
        // shape depends on `seed` alone and takes nothing from rng_.
        const double n = 1.0 + wobble * Fbm(std::cos(a) * 1.6, std::sin(a) * 1.6, 3, seed);
        double y = cy + std::sin(a) * ry * n;
        // y grows downwards, so this squeezes the lower half to 35 percent: a ry of 20 reaches
        // about 7 below the centre.
        if (flatBottom && y > cy) {
            y = cy + (y - cy) * 0.35;
        }
        const QPointF pt(cx + std::cos(a) * rx * n, y);
        if (i == 0) {
            p.moveTo(pt);
        } else {
            p.lineTo(pt);
        }
    }
    p.closeSubpath();
    return p;
}

// Angles are measured from straight up, positive to the right. Each call draws one limb, then
// calls itself with depth - 1 until depth 0 ends in a tip. All draws come from the plane's one
// rng_, so an added, dropped or moved draw changes everything painted after it.
void ReefPlane::Branch(QPointF base, double angle, double length, double width, int depth,
                       const QColor& stem, const QColor& tip, Material m) {
    const double bend = rng_.Range(-0.25, 0.25);
    const QPointF dir(std::sin(angle), -std::cos(angle));
    const QPointF side(-dir.y(), dir.x());
    const QPointF end = base + dir * length + side * (bend * length * 0.5);
    const QPointF mid = base + dir * (length * 0.5) + side * (bend * length * 0.4);
    const int pieces = 4;
    for (int i = 0; i < pieces; ++i) {
        const double t0 = i / double(pieces);
        const double t1 = (i + 1) / double(pieces);
        // A point on the quadratic curve from base to end, pulled towards mid. The limb is cut
        // into four strokes because one pen has a single width and colour.
        auto at = [&](double t) {
            return base * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + end * (t * t);
        };
        QPainterPath seg;
        seg.moveTo(at(t0));
        seg.lineTo(at(t1));
        // The width falls from 0.925 to 0.7 of the start, close to the 0.72 at which the children
        // begin, so the joints hardly step.
        const double w = width * (1.0 - 0.3 * t1);
        // Only the last generation fades towards the tip colour.
        const double tint = depth == 0 ? t1 : 0.0;
        Stroke(seg, w, MixColour(stem, tip, tint * 0.8), m);
    }
    if (depth <= 0) {
        QPainterPath cap;
        cap.addEllipse(end, width * 0.55, width * 0.55);
        Fill(cap, tip, m);
        return;
    }
    const int children = rng_.Unit() < 0.3 ? 3 : 2;
    for (int c = 0; c < children; ++c) {
        // Two children leave at 0.4 either way; with turns of up to 0.15 each they still part by
        // at least 0.5 radians.
        const double spread = children == 3 ? (c - 1) * 0.5 : (c == 0 ? -0.4 : 0.4);
        // Named locals fix the order of the draws, since C++ leaves the order of evaluating
        // arguments open.
        const double shrink = rng_.Range(0.62, 0.8);
        const double turn = rng_.Range(-0.15, 0.15);
        Branch(end, angle + spread + turn, length * shrink, width * 0.72, depth - 1, stem, tip, m);
    }
}

void ReefPlane::Fan(QPointF base, double radius, double tilt, const QColor& c) {
    const QPointF hub = base + QPointF(0, -radius * 0.1);
    QPainterPath stalk;
    stalk.moveTo(base);
    stalk.lineTo(hub);
    Stroke(stalk, 3.2, c, Material::Fan);
    QPainterPath web;
    web.moveTo(hub);
    for (int i = 0; i <= 48; ++i) {
        // The web opens 1.2 radians either side of tilt, and the stems below 1.05, so they start
        // out inside it.
        const double a = tilt - 1.2 + 2.4 * i / 48.0;
        const double r = radius * (0.84 + 0.12 * Noise(i * 0.25, 0.5, 77u));
        web.lineTo(hub + QPointF(std::sin(a) * r, -std::cos(a) * r * 0.9));
    }
    web.closeSubpath();
    QColor veil = c;
    veil.setAlphaF(0.42f);
    Fill(web, veil, Material::Fan);
    const int stems = 9;
    for (int i = 0; i < stems; ++i) {
        // Stems stand 0.2625 apart, so a jitter of 0.05 cannot make neighbours swap places.
        const double a = tilt - 1.05 + 2.1 * i / (stems - 1) + rng_.Range(-0.05, 0.05);
        // Depth 4 gives five generations, 31 limbs to a stem and 279 to a fan.
        Limb(hub, a, radius * rng_.Range(0.22, 0.3), 2.2, 4, c);
    }
}

void ReefPlane::Limb(QPointF from, double angle, double length, double width, int depth,
                     const QColor& c) {
    // The changed angle is handed on to the children, so the wandering adds up along a limb.
    angle += rng_.Range(-0.12, 0.12);
    // The 0.9 flattens the limbs as the web is flattened.
    const QPointF dir(std::sin(angle), -std::cos(angle) * 0.9);
    const QPointF side(-dir.y(), dir.x());
    const QPointF to = from + dir * length;
    QPainterPath seg;
    seg.moveTo(from);
    seg.quadTo(from + dir * (length * 0.5) + side * rng_.Range(-0.25, 0.25) * length, to);
    Stroke(seg, width, c, Material::Fan);
    if (depth > 0) {
        const double leftShrink = rng_.Range(0.8, 0.95);
        const double leftTurn = rng_.Range(0.06, 0.2);
        // The left side is grown in full before the right side draws its numbers.
        Limb(to, angle - leftTurn, length * leftShrink, width * 0.72, depth - 1, c);
        const double rightShrink = rng_.Range(0.8, 0.95);
        const double rightTurn = rng_.Range(0.06, 0.2);
        Limb(to, angle + rightTurn, length * rightShrink, width * 0.72, depth - 1, c);
    }
}

void ReefPlane::Weed(QPointF base, double height, double width, double lean, const QColor& c) {
    const double phase = rng_.Range(0, 2 * M_PI);
    std::vector<QPointF> left, right;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        // Both sideways terms are zero at t = 0, so the foot stays on base. With height 100 and
        // lean 0.2 the lean alone shifts the middle by 5 and the tip by 20.
        const double t = i / double(n);
        const double x =
            base.x() + lean * height * t * t + 0.12 * height * t * std::sin(phase + t * 5.0);
        const double y = base.y() - height * t;
        const double w =
            width * std::sqrt(std::sin(M_PI * std::min(0.98, t * 0.9 + 0.05))) * (1.0 - 0.5 * t);
        left.emplace_back(x - w / 2, y);
        right.emplace_back(x + w / 2, y);
    }
    QPainterPath p;
    p.moveTo(left.front());
    for (const QPointF& q : left) {
        p.lineTo(q);
    }
    // The right edge is walked from tip to foot; taken the other way, the outline would cross
    // itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        p.lineTo(*it);
    }
    p.closeSubpath();
    Fill(p, c, Material::Weed);
}

void ReefPlane::Sponges(QPointF base, int count, double height, const QColor& c) {
    for (int i = 0; i < count; ++i) {
        const double w = rng_.Range(9, 15);
        const double h = height * rng_.Range(0.55, 1.0);
        // Offsets count from -count / 2, so four tubes stand at -2, -1, 0 and 1 steps, each step
        // scaled by that tube's own width.
        const double x = base.x() + (i - count / 2.0) * w * 0.95 + rng_.Range(-3, 3);
        const double tilt = rng_.Range(-0.15, 0.15);
        QPainterPath tube;
        tube.moveTo(x - w / 2, base.y());
        tube.lineTo(x - w / 2 + tilt * h, base.y() - h);
        tube.lineTo(x + w / 2 + tilt * h, base.y() - h);
        tube.lineTo(x + w / 2, base.y());
        tube.closeSubpath();
        tube.addEllipse(QPointF(x + tilt * h, base.y() - h), w / 2, w / 5);
        // Rounded like a pipe: lit left of centre, dark at both flanks.
        QLinearGradient round(x - w / 2, 0, x + w / 2, 0);
        // The gradient spans the foot only, so a leaning tube's top moves into one flank's shade.
        round.setColorAt(0.0, Scaled(c, 0.5));
        round.setColorAt(0.35, Scaled(c, 1.15));
        round.setColorAt(0.6, c);
        round.setColorAt(1.0, Scaled(c, 0.45));
        pc_.fillPath(tube.simplified(), round);
        pm_.fillPath(tube.simplified(), MaterialColour(Material::Sponge));
        QPainterPath mouth;
        // The inset needs w above 5; the narrowest tube, 9, leaves radii of 2.5 and 0.8.
        mouth.addEllipse(QPointF(x + tilt * h, base.y() - h + 0.5), w / 2 - 2.0, w / 5 - 1.0);
        Fill(mouth, MixColour(c, QColor(20, 10, 10), 0.75), Material::Sponge);
    }
}

void ReefPlane::Boulders(QPointF base, int count, double size, const QColor& c,
                         std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const double r = size * rng_.Range(0.5, 1.0);
        const double x = base.x() + (i - count / 2.0) * size * 0.9 + rng_.Range(-4, 4);
        const double y = base.y() - r * 0.4 + rng_.Range(-4, 4);
        // Each head uses the next seed, so a group of four started at 170 takes 170 to 173.
        FillLit(Blob(x, y, r, r * 0.72, 0.12, seed + static_cast<std::uint32_t>(i), true),
                MixColour(c, QColor(200, 190, 160), rng_.Unit() * 0.4), Material::Polyp);
    }
}

// Alpha is mixed too, whereas Scaled keeps it.
QColor ReefPlane::MixColour(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(Mix(a.redF(), b.redF(), t)), float(Mix(a.greenF(), b.greenF(), t)),
        float(Mix(a.blueF(), b.blueF(), t)), float(Mix(a.alphaF(), b.alphaF(), t)));
}

// Drawing calls made after this have no active painter and leave both images unchanged.
void ReefPlane::Finish() {
    pc_.end();
    pm_.end();
}
}  // namespace art::reef
