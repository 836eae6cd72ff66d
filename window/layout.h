// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as data: one table per kind of control, the stacking and the Tab order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "artwork.h"
#include "state.h"

namespace window {

// A rectangle in logical pixels, from the top-left corner of the client area.
struct Rect {
    int x;
    int y;
    int w;
    int h;
};

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

enum class Cursor { Default, Hook, Fish };
enum class Artwork { YellowFish, RedFish, BlueGreenFish, Reef };

// A font of the tables; points == 0 means the application's default font.
struct FontSpec {
    std::string_view family;
    double points;
    bool bold;
};
inline constexpr FontSpec DefaultFont{"", 0, false};

// A text field of the record shown by a label.
using TextField = std::string game::GameState::*;

struct ButtonRow {
    std::string_view name;
    Rect geometry;
    std::string_view caption;
    bool enabled;
    Cursor cursor;
};

struct LabelRow {
    std::string_view name;
    Rect geometry;
    std::string_view text;
    Rgb background;
    bool defaultTextColour;
    Rgb textColour;
    FontSpec font;
    TextField field;  // nullptr for a label that never changes
};

// A label that shows a value and the label that names it, for screen readers.
struct CaptionRow {
    std::string_view value;
    std::string_view caption;
};

struct PictureRow {
    std::string_view name;
    Rect geometry;
    Artwork artwork;
    bool stretched;
    int catchIndex;  // 1 to 5 for a catchable fish, 0 for a decoy
};

struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2;
};

struct TextBoxRow {
    std::string_view name;
    Rect geometry;
    std::string_view text;
};

struct TimerRow {
    std::string_view name;
    int periodMs;
    bool runningAtStart;
};

// Most characters the cheat box takes: Qt's own default. Qt's line edit lays its whole text
// out again on every edit, so a keystroke costs time in proportion to the text: measured
// with bench/tick_bench (a key and its Backspace in a bare QLineEdit) at 0.19 ms for 1 KiB,
// 5.4 ms for 32 KiB and 225 ms for 1 MiB, which at 16 MiB froze the game for seconds a key
// and took a gigabyte. At this length a keystroke stays within a few milliseconds.
inline constexpr int CheatBoxMaxLength = 32767;

// The window itself.
inline constexpr std::string_view WindowName = "Form1";
inline constexpr int DesignClientWidth = 798;
inline constexpr int DesignClientHeight = 520;
// Client width once the window has opened: the inert buttons at x = 680 are out of view.
inline constexpr int OpenClientWidth = 672;
inline constexpr int ClientLeft = 4;
inline constexpr int ClientTop = 39;
inline constexpr Rgb WindowBackground = 0x0000FF;
// Title of every message box.
inline constexpr std::string_view MessageTitle = "клевуня";
// Narrowest message box: room for the whole title beside a window manager's icon and three
// title-bar buttons, as on GNOME, Plasma and Windows.
inline constexpr int MessageMinWidth = 260;
// Text of the message box's one button.
inline constexpr std::string_view MessageButtonText = "OK";

// Where the fish's nose lies in the fish icon, the hot spot of its cursor.
inline constexpr int FishHotSpotX = assets::FishIconPicture.hotSpot.x;
inline constexpr int FishHotSpotY = assets::FishIconPicture.hotSpot.y;

// The face the tables ask for; the look maps it to the embedded stand-in face.
inline constexpr std::string_view DesignFamily = "MS Sans Serif";

// The buttons.
extern const std::span<const ButtonRow> Buttons;
// The labels, with the record field each one shows.
extern const std::span<const LabelRow> Labels;
// Each value label with the caption label that names it.
extern const std::span<const CaptionRow> Captions;
// The ten fish pictures in draw order: label1..label5, then Image2..Image6.
extern const std::array<PictureRow, game::PictureCount> FishPictures;
// The reef photograph under everything.
extern const PictureRow Background;
extern const std::span<const LineRow> Lines;
extern const TextBoxRow TextBox;
extern const std::span<const TimerRow> Timers;

// Buttons and the text box, from the top of the stack down.
extern const std::span<const std::string_view> UpperStackTopDown;
// Pictures, labels and lines, from the top of the stack down; all lie under the buttons.
extern const std::span<const std::string_view> LowerStackTopDown;
// Keyboard focus order.
extern const std::span<const std::string_view> TabOrder;

// The Russian name of a picture's look, read out by screen readers.
std::string_view ArtworkName(Artwork artwork);
// The resource path of a picture at single size.
const char* ArtworkPath(Artwork artwork);

}  // namespace window
