// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The blue-green fish: a slim wrasse with a pinkish head facing left.
#include "art.h"
#include "fish.h"

namespace art {

namespace {

using enum PathStep::Kind;

// Holds one fish as plain data and hands it to the shared PaintFish, which does the drawing.
// Coordinates are in the picture's natural units at either scale, with the head at small x and the
// tail at large x. The parts are fitted to one another by number: the tail's root at x = 156
// overlaps the body, which ends at x = 170, and the tail fades in from 163 to 171 to cover that
// end. Moving an outline therefore means moving the gradients, fades and lines laid on it too,
// such as the pink head overlay, which has faded out by x = 56.
const FishStyle BlueGreen{
    .picture = assets::BlueGreenFishPicture,
    .body = {{Move, {4, 31}},
             {Cubic, {8, 22}, {22, 15}, {44, 14}},
             {Cubic, {82, 12}, {130, 16}, {160, 24}},
             {Line, {170, 26}},
             {Line, {170, 36}},
             {Line, {160, 38}},
             {Cubic, {130, 45}, {82, 48}, {44, 47}},
             {Cubic, {22, 46}, {8, 40}, {4, 31}},
             {Close}},
    // Fins of pink and blue bands running along their length.
    .finLook = {.stops = {{0.0, QColor(40, 170, 150)},
                          {0.35, QColor(232, 112, 182)},
                          {0.7, QColor(70, 150, 230)},
                          {1.0, QColor(120, 220, 255, 220)}}},
    .fins = {{.outline = {{Move, {38, 16}},
                          {Cubic, {70, 5}, {130, 6}, {166, 23}},
                          {Line, {100, 22}},
                          {Close}},
              .base = {100, 20},
              .tip = {100, 8}},
             {.outline = {{Move, {84, 45}},
                          {Cubic, {112, 56}, {146, 52}, {166, 38}},
                          {Line, {110, 40}},
                          {Close}},
              .base = {120, 44},
              .tip = {120, 53}}},
    // A crescent tail with drawn-out tips: green at the root, pink along the tips.
    .tail = TailLayer{.outline = {{Move, {156, 26}},
                                  {Cubic, {176, 18}, {186, 10}, {197, 3}},
                                  {Cubic, {188, 20}, {188, 42}, {197, 58}},
                                  {Cubic, {186, 51}, {176, 44}, {156, 36}},
                                  {Close}},
                      .fill = {{164, 31},
                               {197, 31},
                               {{0.0, QColor(40, 180, 150)},
                                {0.55, QColor(60, 170, 210)},
                                {1.0, QColor(236, 120, 190)}}},
                      .rim = {QColor(240, 120, 190, 230), 2.2},
                      .rays = {.pen = {QColor(20, 90, 110, 110), 0.6},
                               .count = 6,
                               .normalised = false,
                               .from = {162, 31},
                               .fromStep = {0, 0.8},
                               .to = {200, 31},
                               .toStep = {0, 4.6},
                               .toFlare = {0, 0}},
                      .rimUnderRays = true,
                      .fadeFrom = {163, 0},
                      .fadeTo = {171, 0}},
    // Green back to blue belly, and the pinkish head blending into it behind the gill cover.
    .bodyFill = {{0, 13},
                 {0, 48},
                 {{0.0, QColor(10, 140, 96)},
                  {0.45, QColor(24, 190, 150)},
                  {1.0, QColor(50, 150, 226)}}},
    .bodyOverlay = Linear{{0, 0},
                          {56, 0},
                          {{0.0, QColor(246, 140, 196)},
                           {0.62, QColor(236, 120, 186)},
                           {1.0, QColor(236, 120, 186, 0)}}},
    // Green bands across the head; each scale of the flank carries a short pink-violet bar.
    .stripes = {{{{Move, {8, 24}}, {Cubic, {16, 22}, {26, 25}, {36, 22}}},
                 {QColor(50, 190, 150, 200), 1.5, Qt::RoundCap}},
                {{{Move, {10, 30.5}}, {Cubic, {16, 28.5}, {26, 31}, {36, 29}}},
                 {QColor(50, 190, 150, 200), 1.5, Qt::RoundCap}},
                {{{Move, {12, 37}}, {Cubic, {16, 35}, {26, 37}, {36, 36}}},
                 {QColor(50, 190, 150, 200), 1.5, Qt::RoundCap}}},
    .scales = {.rows = 8,
               .columns = 26,
               .origin = {46, 14},
               .step = 5.2,
               .rowStep = 4.6,
               .bars = {{{QColor(190, 80, 170, 120), 0.9, Qt::RoundCap}, {0, -1.6}, {-0.6, 1.6}}}},
    .shadeRadius = 7,
    .lightX = -0.3,
    .lightY = -1.0,
    .lightZ = 1.3,
    .shadeStrength = 0.9,
    .gloss = 0.18,
    .shadow = QColor(8, 60, 96),
    .gill = {.line = {{Move, {38, 18}}, {Cubic, {33, 26}, {33, 38}, {38, 45}}},
             .crease = {QColor(150, 50, 110, 200), 1.0, Qt::RoundCap}},
    .pectoral = {.outline = {{Move, {40, 31}},
                             {Cubic, {50, 25}, {62, 25}, {70, 29}},
                             {Cubic, {62, 36}, {50, 38}, {40, 36}},
                             {Close}},
                 .fill = {{40, 33},
                          {70, 30},
                          {{0.0, QColor(236, 120, 186, 230)}, {1.0, QColor(120, 200, 255, 160)}}}},
    .eye = {.centre = {15, 26},
            .ring = {QColor(90, 30, 60, 220), 0.7},
            .iris = {.radius = 3.8, .colour = QColor(255, 150, 60)},
            .pupil = {.radius = 2.3, .colour = QColor(10, 14, 30)},
            .glints = {{{-1.0, -1.1}, 0.9, QColor(255, 255, 255, 235)}}},
    .mouth = {{4.5, 32}, {10, 33}, {QColor(130, 40, 90, 220), 0.9, Qt::RoundCap}},
    .outline = {QColor(10, 70, 80, 200), 0.9},
};

}  // namespace

// Each call paints a new image from the constant style, so calls share no state and can come in
// any order. The scale changes only the pixel size: the numbers in the style stay as they are. The
// head overlay shows how they are read: its stop at 0.62 of 56 units keeps the pink solid to about
// x = 34.7, just short of the gill line, and the last stop repeats the colour with alpha 0, so
// that only the opacity falls.
QImage BlueGreenFish(int scale) {
    // Having a tail, this style takes the painter's layered path. Its tail rays are not
    // normalised, so the steps count per ray: a count of 6 gives 13 lines, from -6 to 6, with
    // roots from y = 31 - 6 * 0.8 = 26.2 to 35.8 and ends from 3.4 to 58.6, close to the outline's
    // own root and tips. Scale columns run to 46 + 25 * 5.2 = 176, past the body's end at 170, and
    // the body clip cuts off the surplus.
    return PaintFish(BlueGreen, scale);
}

}  // namespace art
