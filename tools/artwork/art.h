// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, each drawn from scratch at 1x or 2x its natural size.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// Natural (1x) sizes of the pictures.
inline constexpr int kYellowW = 400, kYellowH = 300;
inline constexpr int kRedW = 300, kRedH = 115;
inline constexpr int kBlueGreenW = 200, kBlueGreenH = 60;
inline constexpr int kReefW = 927, kReefH = 804;
inline constexpr int kIconSize = 48;

// Bright yellow deep-bodied reef fish facing right, on transparency (premultiplied ARGB).
QImage YellowFish(int scale);
// Slender red-orange fish with a long forked tail facing left, on transparency.
QImage RedFish(int scale);
// Slim blue-green wrasse with a pinkish head facing left, on transparency.
QImage BlueGreenFish(int scale);
// Underwater coral reef in deep blue light, opaque.
QImage Reef(int scale);
// 16-colour white fish outlined in red with four cyan bubbles, paletted with transparency.
QImage FishIcon(int scale);
// Smooth full-colour rendering of the same fish icon design at any square size.
QImage FishIconSmooth(int size);
// 16-colour yellow and black fishing hook whose point lies on the cursor hot spot.
QImage HookIcon(int scale);

// Gathers DIR's fish-icon.png, fish-icon@2x.png and fish-icon-256.png, with smaller sizes
// scaled from the largest, into DIR/fish-icon.ico for the Windows program.
void SaveWindowsIcon(const QString& dir);

// Every picture on the reef colour and on white, the fish at their stretched sizes
// and in their places over the reef, for looking at.
QImage ContactSheet(const QImage& yellow, const QImage& red, const QImage& blueGreen,
                    const QImage& reef, const QImage& fishIcon, const QImage& hookIcon,
                    const QImage& yellow2x, const QImage& fishIcon2x, const QImage& hookIcon2x,
                    const QImage& fishIcon256);

}  // namespace art
