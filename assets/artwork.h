// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of the game's six pictures in one table, read by the game, its artwork generator
// and its tests, the small sizes of its window icon, and the resource paths of its font.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace assets {

// The resource folder assets/CMakeLists.txt embeds the pictures under.
inline constexpr std::string_view ResourceFolder = ":/assets/";

// A pixel of a picture at its natural size.
struct Point {
    int x = 0;
    int y = 0;
};

// One embedded picture, made by MakePicture.
struct Picture {
    // Room for the longest resource path, with its terminating zero.
    static constexpr std::size_t PathCapacity = 40;

    char path[PathCapacity];            // the picture at its natural size
    char doubleSizePath[PathCapacity];  // the same picture at exactly twice that size
    int width;                          // natural size, in pixels
    int height;
    Point hotSpot;  // where a cursor made of the picture points; only the icons are cursors

    // The name of the picture's file in assets/.
    constexpr const char* fileName() const { return path + ResourceFolder.size(); }
    // The name of the double-size file in assets/.
    constexpr const char* doubleSizeFileName() const {
        return doubleSizePath + ResourceFolder.size();
    }
};

// The picture whose files are "<stem>.png" and, at twice the size, "<stem>@2x.png".
consteval Picture MakePicture(std::string_view stem, int width, int height, Point hotSpot = {}) {
    Picture picture{};
    auto spell = [](char* out, std::initializer_list<std::string_view> parts) {
        std::size_t n = 0;
        for (std::string_view part : parts) {
            for (char c : part) {
                out[n++] = c;
            }
        }
        // A path too long for the capacity fails to compile here.
        out[n] = '\0';
    };
    spell(picture.path, {ResourceFolder, stem, ".png"});
    spell(picture.doubleSizePath, {ResourceFolder, stem, "@2x.png"});
    picture.width = width;
    picture.height = height;
    picture.hotSpot = hotSpot;
    return picture;
}

// Every picture the game shows.
inline constexpr Picture Pictures[] = {
    MakePicture("yellow-fish", 400, 300),       MakePicture("red-fish", 300, 115),
    MakePicture("blue-green-fish", 200, 60),    MakePicture("reef", 927, 804),
    MakePicture("fish-icon", 48, 48, {3, 32}),   // the cursor points with the fish's nose
    MakePicture("hook-icon", 48, 48, {13, 20}),  // and with the hook's point
};

// Each picture by name.
inline constexpr const Picture& YellowFishPicture = Pictures[0];
inline constexpr const Picture& RedFishPicture = Pictures[1];
inline constexpr const Picture& BlueGreenFishPicture = Pictures[2];
inline constexpr const Picture& ReefPicture = Pictures[3];
inline constexpr const Picture& FishIconPicture = Pictures[4];
inline constexpr const Picture& HookIconPicture = Pictures[5];

// The fish icon drawn pixel by pixel for one of the small sizes a desktop shows a program's
// icon at (title bars, task bars, menus), where the 48-pixel picture scaled down would blur.
struct SmallIcon {
    int size;  // width and height, in pixels
    char path[Picture::PathCapacity];

    // The name of the file in assets/.
    constexpr const char* fileName() const { return path + ResourceFolder.size(); }
};

// The icon whose file is "<stem>-<size>.png".
consteval SmallIcon MakeSmallIcon(std::string_view stem, int size) {
    SmallIcon icon{};
    icon.size = size;
    std::size_t n = 0;
    for (std::string_view part : {ResourceFolder, stem, std::string_view("-")}) {
        for (char c : part) {
            icon.path[n++] = c;
        }
    }
    char digits[4]{};
    int count = 0;
    for (int rest = size; rest > 0; rest /= 10) {
        digits[count++] = char('0' + rest % 10);
    }
    while (count > 0) {
        icon.path[n++] = digits[--count];
    }
    for (char c : std::string_view(".png")) {
        icon.path[n++] = c;
    }
    icon.path[n] = '\0';
    return icon;
}

// Smallest first; the window icon offers them beside the fish icon's 48 and 96 pixels.
inline constexpr SmallIcon SmallFishIcons[] = {
    MakeSmallIcon("fish-icon", 16),
    MakeSmallIcon("fish-icon", 20),
    MakeSmallIcon("fish-icon", 24),
    MakeSmallIcon("fish-icon", 32),
};

// The two faces of the font every text is laid out in.
inline constexpr const char* SansRegular = ":/fonts/LiberationSans-Regular.ttf";
inline constexpr const char* SansBold = ":/fonts/LiberationSans-Bold.ttf";

}  // namespace assets
