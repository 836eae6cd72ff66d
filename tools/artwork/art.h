// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, each drawn from scratch at 1x or 2x the natural size assets/artwork.h
// gives it.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "artwork.h"

namespace art {

// The large fish icon, for the Windows program and the Linux desktop menus; not embedded.
inline constexpr const char* LargeFishIconFile = "fish-icon-256.png";
inline constexpr int LargeFishIconSize = 256;
// The same at the sizes a web app's manifest offers for a phone's home screen and app lists,
// each written as fish-icon-SIZE.png; not embedded.
inline constexpr int AppFishIconSizes[] = {192, 512};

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
// The fish icon placed pixel by pixel for one of the sizes of assets::SmallFishIcons, with a
// dark outline; paletted with transparency.
QImage SmallFishIcon(int size);
// The small fish icons blown up eight times without smoothing, then at their real size beside
// the 48-pixel icon, on a light, a dark and the reef's blue ground.
QImage SmallFishIconSheet(const std::vector<QImage>& icons, const QImage& fishIcon);
// 16-colour yellow and black fishing hook whose point lies on the cursor hot spot.
QImage HookIcon(int scale);

// Gathers DIR's fish icon files, the small drawn ones, the natural, double and large size,
// with the sizes between scaled from the largest, into DIR/fish-icon.ico for the Windows
// program.
void SaveWindowsIcon(const QString& dir);

// The picture of the Windows installer's welcome and finish pages, as 24-bit bitmaps of this
// size and of twice it; not embedded.
inline constexpr const char* InstallerArtFile = "installer-wizard.bmp";
inline constexpr const char* InstallerArtDoubleFile = "installer-wizard@2x.bmp";
inline constexpr int InstallerArtWidth = 164;
inline constexpr int InstallerArtHeight = 314;

// Puts DIR's reef and fish pictures together into DIR's installer bitmaps.
void SaveInstallerArt(const QString& dir);

// One embedded picture as drawn at one scale.
struct Drawing {
    const assets::Picture* picture;
    int scale;
    QImage image;
};

// The drawing of a picture at a scale; aborts if it is missing.
const QImage& Find(const std::vector<Drawing>& drawings, const assets::Picture& picture, int scale);

// Every picture on the reef colour and on white, the fish at their stretched sizes
// and in their places over the reef, for looking at.
QImage ContactSheet(const std::vector<Drawing>& drawings, const QImage& largeFishIcon);

}  // namespace art
