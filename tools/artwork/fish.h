// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fish as style records: the shapes, colours and markings that set one fish apart, all
// drawn by PaintFish in the same order.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

#include "artwork.h"
#include "raster.h"

namespace art {

// Every member below has an initialiser, so a record names only what its fish has.

using Path = std::vector<PathStep>;

// A line drawn along a path.
struct Stroke {
    Path path{};
    Pen pen{};
};

// A straight line.
struct Segment {
    QPointF from{}, to{};
    Pen pen{};
};

// A fan of lines i = -count..count, from `from + fromStep * t` to
// `to + toStep * t + toFlare * |t|`, where t is i, or i / count when `normalised`.
struct LineFan {
    Pen pen{};
    int count{};
    bool normalised{};
    QPointF from{}, fromStep{}, to{}, toStep{}, toFlare{};
};

// How a fish paints the fins that lie behind its body.
struct FinLook {
    std::vector<Stop> stops{};  // from each fin's base to its tip
    // Rays, clipped to the fin; a fin without them is a plain gradient.
    std::optional<Pen> rays{};
    // Rays all round the fin's focus, this many degrees apart and `reach` long; when 0 a
    // fan of the fin's own count of rays towards its tip, `reach` times its base-to-tip.
    int spokeDegrees = 0;
    double reach = 0.0;
};

// A fin behind the body.
struct Fin {
    Path outline{};
    QPointF base{}, tip{};  // the gradient runs from base to tip
    QPointF focus{};        // where its rays start
    int rays = 0;           // fan rays, spread across `spread` times the base-to-tip length
    double spread = 0.0;
};

// A tail painted on a layer of its own, so it can also be laid, fading in, over the tail stalk
// and hide the seam; the body's shading rounds off into it.
struct TailLayer {
    Path outline{};
    Linear fill{};
    Pen rim{};
    LineFan rays{};
    bool rimUnderRays{};
    QPointF fadeFrom{}, fadeTo{};  // where the layer laid over the body starts and ends fading in
};

// One mark on each scale: an arc of `radius` round the scale's centre moved by `shift`, or a
// bar from `from` to `to` (relative to the centre).
struct ScaleArc {
    Pen pen{};
    double radius{};
    QPointF shift{};
    int startDegrees{}, spanDegrees{};
};
struct ScaleBar {
    Pen pen{};
    QPointF from{}, to{};
};

// Scales that wobble out of their rows and fade towards the back and belly.
struct ScaleJitter {
    std::uint64_t seed{};
    double wobbleX{}, wobbleY{};  // largest shift of a scale from its place
    double middleY{};             // height of the strongest scales
    double fadeReach{};           // distance from there over which they fade
    double fadeBoost{};           // strength at the middle before the fade (above 1: full a while)
    double dimmest{};             // each scale's strength is at least this share of that
};

// Rows of scales across the flank, every other row shifted by half a step.
struct Scales {
    int rows = 0, columns = 0;
    QPointF origin{};
    double step = 0.0;  // between columns
    // Rows lie rowStep * rowSquash apart, the product left to the drawing so it rounds as
    // it always has.
    double rowStep = 0.0, rowSquash = 1.0;
    std::optional<ScaleJitter> jitter{};
    std::vector<ScaleArc> arcs{};
    std::vector<ScaleBar> bars{};
};

// A dark patch hugging the gill cover on the side of a fish facing right that lies towards
// its tail: it runs between fractions t0 and t1 along the gill line (a move and one cubic),
// `gap` behind it, and swells to `width` in its middle.
struct GillPatch {
    double t0{}, t1{};
    int pieces{};
    double gap{}, width{}, swell{};
    Linear fill{};
};

// A lit edge beside the gill crease: the gill line moved by `shift`.
struct LitEdge {
    QPointF shift{};
    Pen pen{};
};

struct Gill {
    Path line{};
    std::optional<LitEdge> lit{};
    Pen crease{};
    std::optional<GillPatch> patch{};
};

// The pectoral fin, laid over the shaded flank.
struct Pectoral {
    Path outline{};
    std::optional<QPointF> shadowOffset{};
    QColor shadow{};
    Linear fill{};
    std::optional<LineFan> rays{};
    std::optional<Pen> rim{};
};

// A disc of the eye: a solid colour, or a radial gradient round the eye's centre moved by
// `shadeShift` when `shade` has stops.
struct Disc {
    double radius{};
    QColor colour{};
    std::vector<Stop> shade{};
    QPointF shadeShift{};
    double shadeRadius = 0.0;
};

struct Glint {
    QPointF shift{};
    double radius{};
    QColor colour{};
};

struct Eye {
    QPointF centre{};
    Pen ring{};
    Disc iris{}, pupil{};
    std::vector<Glint> glints{};
};

// Everything that makes one fish.
struct FishStyle {
    const assets::Picture& picture;
    Path body{};
    FinLook finLook{};
    std::vector<Fin> fins{};  // painted behind the body, and outlined with it, in this order
    std::optional<TailLayer> tail{};
    Linear bodyFill{};
    std::optional<Linear> bodyOverlay{};  // a second gradient over the first, such as a head
    // Markings on the body, clipped to it and, when given, to this rectangle.
    std::optional<QRectF> markingsWithin{};
    std::vector<Stroke> stripes{};
    Scales scales{};
    // Volume: ShadeVolume's radius, light direction, strength, gloss and shadow colour.
    double shadeRadius{}, lightX{}, lightY{}, lightZ{}, shadeStrength{}, gloss{};
    QColor shadow{};
    Gill gill{};
    std::vector<Stroke> lines{};  // drawn over the shaded body, such as the lateral line
    Pectoral pectoral{};
    Eye eye{};
    Segment mouth{};
    Pen outline{};
};

// Draws the fish at the scale, on transparency (premultiplied ARGB).
QImage PaintFish(const FishStyle& style, int scale);

}  // namespace art
