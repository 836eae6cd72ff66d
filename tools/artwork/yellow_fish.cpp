// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yellow fish: a deep-bodied bright yellow reef fish facing right.
#include "art.h"
#include "fish.h"

namespace art {

namespace {

using enum PathStep::Kind;

const FishStyle Yellow{
    .picture = assets::YellowFishPicture,
    // Pointed snout on the right, narrow tail stalk on the left.
    .body = {{Move, {382, 160}},
             {Cubic, {374, 122}, {344, 74}, {288, 54}},
             {Cubic, {226, 32}, {150, 58}, {96, 114}},
             {Line, {74, 132}},
             {Line, {74, 170}},
             {Line, {96, 186}},
             {Cubic, {150, 244}, {226, 270}, {288, 250}},
             {Cubic, {338, 234}, {374, 200}, {382, 160}},
             {Close}},
    // Fins from a golden base to a paler rim, with rays radiating from a point on the body.
    .finLook = {.stops = {{0.0, QColor(246, 184, 8)},
                          {0.7, QColor(255, 214, 30)},
                          {1.0, QColor(255, 232, 110, 225)}},
                .rays = Pen{QColor(214, 138, 0, 150), 1.3, Qt::RoundCap},
                .spokeDegrees = 5,
                .reach = 400},
    .fins = {{.outline = {{Move, {306, 64}},
                          {Cubic, {282, 22}, {214, 8}, {156, 20}},
                          {Cubic, {114, 30}, {84, 74}, {70, 128}},
                          {Line, {200, 150}},
                          {Close}},
              .base = {200, 90},
              .tip = {190, 12},
              .focus = {215, 170}},
             {.outline = {{Move, {292, 244}},
                          {Cubic, {268, 282}, {206, 292}, {156, 280}},
                          {Cubic, {114, 268}, {84, 228}, {70, 174}},
                          {Line, {200, 150}},
                          {Close}},
              .base = {200, 210},
              .tip = {190, 290},
              .focus = {215, 130}},
             // A broad tail with a gently hollow trailing edge.
             {.outline = {{Move, {88, 124}},
                          {Cubic, {64, 110}, {38, 86}, {12, 64}},
                          {Cubic, {30, 110}, {32, 190}, {12, 236}},
                          {Cubic, {38, 214}, {64, 190}, {88, 178}},
                          {Close}},
              .base = {86, 150},
              .tip = {12, 150},
              .focus = {112, 150}},
             {.outline = {{Move, {290, 232}},
                          {Cubic, {280, 258}, {262, 276}, {240, 288}},
                          {Cubic, {246, 262}, {258, 242}, {272, 228}},
                          {Close}},
              .base = {280, 232},
              .tip = {242, 286},
              .focus = {300, 214}}},
    // Deeper gold along the back, paler towards the belly.
    .bodyFill = {{0, 40},
                 {0, 262},
                 {{0.0, QColor(248, 186, 6)},
                  {0.45, QColor(255, 218, 24)},
                  {1.0, QColor(255, 238, 120)}}},
    // Scales: rows of small arcs opening towards the head, only behind the gill cover. They
    // fade out towards the fins and shift slightly from row to row, so they read as texture
    // rather than a net.
    .markingsWithin = QRectF(0, 0, 296, 300),
    .scales = {.rows = 30,
               .columns = 30,
               .origin = {70, 40},
               .step = 11.0,
               .rowStep = 11.0,
               .rowSquash = 0.82,
               .jitter = ScaleJitter{.seed = 77,
                                     .wobbleX = 0.8,
                                     .wobbleY = 0.6,
                                     .middleY = 150,
                                     .fadeReach = 110.0,
                                     .fadeBoost = 1.1,
                                     .dimmest = 0.6},
               .arcs = {{Pen{QColor(200, 120, 0, 58), 1.0}, 7, {0, 0}, 110, 140},
                        {Pen{QColor(255, 250, 200, 70), 0.9}, 7, {1.4, 0}, 120, 120}}},
    .shadeRadius = 34,
    .lightX = 0.35,
    .lightY = -1.0,
    .lightZ = 1.3,
    .shadeStrength = 0.9,
    .gloss = 0.22,
    .shadow = QColor(196, 96, 0),
    // The rear edge of the gill cover: a brown crease with a lit edge in front of it, and
    // just behind it a small dark crescent hugging the cover's edge (a round spot here would
    // read as a second eye).
    .gill =
        {.line = {{Move, {304, 76}}, {Cubic, {284, 110}, {282, 186}, {306, 226}}},
         .lit = LitEdge{{2.2, 0}, {QColor(255, 246, 170, 150), 2.2, Qt::RoundCap}},
         .crease = {QColor(176, 104, 0, 200), 1.8, Qt::RoundCap},
         .patch =
             GillPatch{.t0 = 0.13,
                       .t1 = 0.33,
                       .pieces = 24,
                       .gap = 2.5,
                       .width = 7.0,
                       .swell = 0.7,
                       .fill = {{276, 0},
                                {290, 0},
                                {{0.0, QColor(120, 70, 0, 200)},
                                 {0.5, QColor(60, 32, 8, 235)},
                                 {1.0, QColor(30, 18, 10, 250)}}}}},
    // The lateral line, running parallel to the back.
    .lines = {{{{Move, {290, 84}}, {Cubic, {236, 58}, {150, 76}, {92, 136}}},
               {QColor(255, 248, 190, 80), 1.6, Qt::RoundCap}}},
    // A rounded fan rooted just behind the gill cover, partly see-through over the flank, with
    // a faint shadow beneath it.
    .pectoral = {.outline = {{Move, {286, 151}},
                             {Cubic, {264, 136}, {228, 132}, {206, 142}},
                             {Cubic, {200, 150}, {203, 160}, {212, 166}},
                             {Cubic, {236, 176}, {266, 172}, {286, 166}},
                             {Close}},
                 .shadowOffset = QPointF(2, 5),
                 .shadow = QColor(190, 100, 0, 45),
                 .fill = {{286, 156},
                          {202, 150},
                          {{0.0, QColor(255, 212, 36, 235)},
                           {0.7, QColor(255, 232, 110, 170)},
                           {1.0, QColor(255, 244, 170, 120)}}},
                 .rays = LineFan{.pen = {QColor(206, 132, 0, 120), 0.9},
                                 .count = 6,
                                 .normalised = false,
                                 .from = {290, 159},
                                 .fromStep = {0, 0},
                                 .to = {196, 154},
                                 .toStep = {0, 5.0},
                                 .toFlare = {0, 0}},
                 .rim = Pen{QColor(200, 130, 0, 160), 1.0}},
    // Golden iris, dark pupil, a glint towards the light.
    .eye = {.centre = {328, 116},
            .ring = {QColor(150, 86, 0, 200), 1.6},
            .iris = {.radius = 13.5,
                     .shade = {{0.0, QColor(255, 236, 160)}, {1.0, QColor(230, 160, 20)}},
                     .shadeShift = {0, 0},
                     .shadeRadius = 14},
            .pupil = {.radius = 8.5,
                      .shade = {{0.0, QColor(30, 36, 60)}, {1.0, QColor(6, 6, 12)}},
                      .shadeShift = {-1.5, 1.5},
                      .shadeRadius = 9},
            .glints = {{{3.2, -3.4}, 2.8, QColor(255, 255, 255, 235)},
                       {{-3.0, 3.6}, 1.4, QColor(255, 255, 255, 120)}}},
    // A small mouth at the tip of the snout.
    .mouth = {{381, 162}, {368, 166}, {QColor(150, 80, 0, 220), 1.8, Qt::RoundCap}},
    .outline = {QColor(170, 100, 0, 190), 1.5},
};

}  // namespace

QImage YellowFish(int scale) {
    return PaintFish(Yellow, scale);
}

}  // namespace art
