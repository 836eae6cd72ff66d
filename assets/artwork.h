// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resource paths of the game's six pictures and its font, and the hook cursor's hot spot.
#pragma once

namespace assets {

// Each picture also exists at twice its size under the same path with "@2x" before ".png".
inline constexpr const char* YellowFish = ":/assets/yellow-fish.png";     // 400 x 300
inline constexpr const char* RedFish = ":/assets/red-fish.png";           // 300 x 115
inline constexpr const char* BlueGreenFish = ":/assets/blue-green-fish.png";  // 200 x 60
inline constexpr const char* Reef = ":/assets/reef.png";                  // 927 x 804
inline constexpr const char* FishIcon = ":/assets/fish-icon.png";         // 48 x 48
inline constexpr const char* HookIcon = ":/assets/hook-icon.png";         // 48 x 48

// The two faces of the font every text is laid out in.
inline constexpr const char* SansRegular = ":/fonts/LiberationSans-Regular.ttf";
inline constexpr const char* SansBold = ":/fonts/LiberationSans-Bold.ttf";

// Where the hook's point lies in the 48 x 48 hook icon.
inline constexpr int HookHotSpotX = 13;
inline constexpr int HookHotSpotY = 20;

}  // namespace assets
