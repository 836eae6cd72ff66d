// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The red fish: a slender red-orange fish with a long forked tail facing left.
#include "art.h"
#include "fish.h"

namespace art {

namespace {

using enum PathStep::Kind;

// Describes the red fish purely as data, which RedFish hands to PaintFish with the wanted scale.
// Points share one coordinate space, with the snout near x = 5 and the tail tips at 297, so moving
// one part usually means moving its neighbours. The tail outline starts at x = 210 while the body
// runs on to 228, and that overlap spans most of the tail's fade range, 214 to 231; shortening the
// body alone would leave the join exposed. The stripes also end at x = 228, between the stalk's
// edges at y = 53 and 66. Designated initialisers must keep the order in which the members are
// declared.
const FishStyle Red{
    .picture = assets::RedFishPicture,
    // Snout on the left, tail stalk on the right.
    .body = {{Move, {5, 60}},
             {Cubic, {12, 42}, {42, 27}, {88, 25}},
             {Cubic, {140, 23}, {184, 36}, {214, 49}},
             {Line, {228, 53}},
             {Line, {228, 66}},
             {Line, {214, 70}},
             {Cubic, {184, 82}, {140, 92}, {88, 91}},
             {Cubic, {44, 90}, {14, 78}, {5, 60}},
             {Close}},
    // Fins red at the base fading to orange, their rays fanning out from a focus.
    .finLook = {.stops = {{0.0, QColor(214, 44, 22)},
                          {0.6, QColor(244, 96, 36)},
                          {1.0, QColor(255, 140, 70, 220)}},
                .rays = Pen{QColor(150, 16, 10, 150), 0.9, Qt::RoundCap},
                .reach = 3.0},
    .fins = {{.outline = {{Move, {66, 30}},
                          {Cubic, {84, 12}, {124, 8}, {156, 15}},
                          {Cubic, {180, 21}, {196, 33}, {208, 47}},
                          {Line, {130, 44}},
                          {Close}},
              .base = {140, 40},
              .tip = {140, 10},
              .focus = {150, 70},
              .rays = 15,
              .spread = 4.0},
             {.outline = {{Move, {146, 86}},
                          {Cubic, {164, 100}, {188, 99}, {208, 72}},
                          {Line, {160, 70}},
                          {Close}},
              .base = {175, 76},
              .tip = {180, 96},
              .focus = {170, 50},
              .rays = 7,
              .spread = 3.0},
             {.outline = {{Move, {64, 86}},
                          {Cubic, {76, 96}, {88, 102}, {102, 106}},
                          {Cubic, {94, 96}, {86, 90}, {80, 84}},
                          {Close}},
              .base = {70, 86},
              .tip = {100, 104},
              .focus = {60, 80},
              .rays = 4,
              .spread = 0.6}},
    // Two long, narrow lobes with a deep notch between them, deeper red along their outer
    // edges, the rays running out to the tips.
    .tail = TailLayer{.outline = {{Move, {210, 52}},
                                  {Cubic, {242, 40}, {270, 20}, {297, 3}},
                                  {Cubic, {284, 22}, {266, 44}, {250, 59.5}},
                                  {Cubic, {266, 75}, {284, 97}, {297, 112}},
                                  {Cubic, {270, 95}, {242, 79}, {210, 67}},
                                  {Close}},
                      .fill = {{218, 59},
                               {297, 59},
                               {{0.0, QColor(222, 56, 24)},
                                {0.5, QColor(246, 104, 40)},
                                {1.0, QColor(226, 54, 30, 235)}}},
                      .rim = {QColor(170, 20, 14, 200), 3.2},
                      .rays = {.pen = {QColor(150, 16, 10, 140), 0.8},
                               .count = 9,
                               .normalised = true,
                               .from = {214, 59},
                               .fromStep = {0, 8},
                               .to = {300, 59},
                               .toStep = {0, 58},
                               .toFlare = {0, 6}},
                      .rimUnderRays = false,
                      .fadeFrom = {214, 0},
                      .fadeTo = {231, 0}},
    // Countershaded: dark red back, orange flank, pale belly.
    .bodyFill = {{0, 24},
                 {0, 92},
                 {{0.0, QColor(184, 26, 18)},
                  {0.4, QColor(232, 74, 32)},
                  {0.75, QColor(250, 128, 70)},
                  {1.0, QColor(255, 186, 140)}}},
    // Behind the gill: pale stripes along the flank, bending with the body, over rows of
    // scales.
    .markingsWithin = QRectF(46, 0, 300, 115),
    .stripes = {{{{Move, {46, 46}}, {Cubic, {100, 40}, {170, 46}, {228, 56}}},
                 {QColor(255, 210, 170, 90), 2.2}},
                {{{Move, {46, 57}}, {Cubic, {100, 50}, {170, 56.5}, {228, 59}}},
                 {QColor(255, 210, 170, 75), 2.2}},
                {{{Move, {46, 68}}, {Cubic, {100, 60}, {170, 67}, {228, 62}}},
                 {QColor(255, 210, 170, 60), 2.2}}},
    .scales = {.rows = 14,
               .columns = 30,
               .origin = {48, 22},
               .step = 7.0,
               .rowStep = 7.0,
               .rowSquash = 0.8,
               .arcs = {{Pen{QColor(120, 10, 6, 70), 0.8}, 4.5, {0, 0}, -70, 140},
                        {Pen{QColor(255, 200, 160, 60), 0.7}, 4.5, {-1.0, 0}, -60, 120}}},
    .shadeRadius = 14,
    .lightX = -0.3,
    .lightY = -1.0,
    .lightZ = 1.3,
    .shadeStrength = 0.9,
    .gloss = 0.3,
    .shadow = QColor(110, 6, 16),
    .gill = {.line = {{Move, {50, 32}}, {Cubic, {40, 48}, {40, 72}, {50, 86}}},
             .lit = LitEdge{{-1.6, 0}, {QColor(255, 190, 150, 130), 1.6, Qt::RoundCap}},
             .crease = {QColor(130, 12, 8, 210), 1.3, Qt::RoundCap}},
    .pectoral = {.outline = {{Move, {54, 62}},
                             {Cubic, {70, 52}, {92, 54}, {104, 60}},
                             {Cubic, {92, 68}, {70, 72}, {54, 68}},
                             {Close}},
                 .fill = {{54, 64},
                          {104, 60},
                          {{0.0, QColor(240, 90, 40, 230)}, {1.0, QColor(255, 170, 120, 150)}}},
                 .rays = LineFan{.pen = {QColor(170, 30, 14, 140), 0.7},
                                 .count = 4,
                                 .normalised = false,
                                 .from = {50, 64},
                                 .fromStep = {0, 0},
                                 .to = {110, 62},
                                 .toStep = {0, 3},
                                 .toFlare = {0, 0}}},
    // A large eye, as in fish that hunt at dusk.
    .eye = {.centre = {28, 50},
            .ring = {QColor(110, 10, 6, 220), 1.1},
            .iris = {.radius = 8.6,
                     .shade = {{0.0, QColor(255, 220, 150)}, {1.0, QColor(220, 90, 40)}},
                     .shadeShift = {0, 0},
                     .shadeRadius = 9},
            .pupil = {.radius = 5.4, .colour = QColor(12, 8, 14)},
            .glints = {{{-2.0, -2.2}, 1.9, QColor(255, 255, 255, 235)}}},
    .mouth = {{6, 62}, {15, 64}, {QColor(120, 14, 8, 220), 1.3, Qt::RoundCap}},
    .outline = {QColor(120, 14, 8, 200), 1.1},
};

}  // namespace

// The same constant serves every scale, because its coordinates, pen widths and radii are not
// multiplied here; scale goes to PaintFish as a separate argument. Changing how the fish looks
// therefore means editing Red, and the edit reaches all sizes at once. The image PaintFish makes
// is returned without further processing.
QImage RedFish(int scale) {
    return PaintFish(Red, scale);
}

}  // namespace art
