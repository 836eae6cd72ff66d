// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as data: one table per kind of control, with the field of the record
// or the operation each control is bound to, the stacking and the Tab order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "artwork.h"
#include "cheat_box.h"
#include "random.h"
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

// A font of the tables; points == 0 means the application's default font.
struct FontSpec {
    std::string_view family;
    double points;
    bool bold;
};
inline constexpr FontSpec DefaultFont{"", 0, false};

// A text field of the record shown by a control.
using TextField = std::string game::GameState::*;
// A flag of the record that a control follows.
using Flag = bool game::GameState::*;

// What a click or a tick runs: nothing, a rule on the record, a rule that also draws from the
// game's random generator, or a window service that needs no record.
using Rule = game::Message (*)(game::GameState&);
using DrawingRule = game::Message (*)(game::GameState&, game::Random&);
using Service = game::Message (*)();
using Action = std::variant<std::monostate, Rule, DrawingRule, Service>;
// Whether a tick's rule would change the record now; a tick that would not is skipped, with
// the screen update after it, which costs more than the rule.
using Due = bool (*)(const game::GameState&);

struct ButtonRow {
    std::string_view name;
    Rect geometry;
    std::string_view caption;
    Cursor cursor;
    Flag enabledBy;  // the flag the button follows, starting as it opens; nullptr: always enabled
    Action click;
};

struct LabelRow {
    std::string_view name;
    Rect geometry;
    std::string_view text;
    Rgb background;
    std::optional<Rgb> textColour;  // none: the system's text colour
    FontSpec font;
    TextField field;  // nullptr for a label that never changes
};

// A label that shows a value and the label that names it, for screen readers; the indices
// are their rows in Labels.
struct CaptionRow {
    std::string_view value;
    std::string_view caption;
    std::size_t valueLabel;
    std::size_t captionLabel;
};

struct PictureRow {
    std::string_view name;
    Rect geometry;
    const assets::Picture* picture;  // an entry of assets::Pictures
    bool stretched;
    int catchIndex;  // 1 to 5 for a catchable fish, 0 for a decoy; a click runs CatchFish(it)
};

struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2;
};

struct TextBoxRow {
    std::string_view name;
    Rect geometry;
    std::string_view text;
    TextField field;  // takes every edit, and is put back when a rule rewrites it
};

struct TimerRow {
    std::string_view name;
    int periodMs;
    // Its period is game time and must be kept to the millisecond; otherwise the timer only
    // polls, and the platform's cheaper short timer serves (platform::PollTimerType).
    bool precise;
    bool runningAtStart;
    Flag runningWhile;  // the flag the timer follows; nullptr: runs from opening to closing
    Action tick;
    Due due;  // nullptr: every tick runs its rule
};

struct WindowRow {
    std::string_view name;
    TextField caption;
};

// A control of the tables: its kind, and its row in that kind's table.
enum class ControlKind { Button, Label, Picture, Background, Line, TextBox };
inline constexpr std::size_t ControlKindCount = 6;
struct ControlRef {
    ControlKind kind;
    std::size_t index;
};

// The window itself.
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

// The face the tables ask for; the look maps it to the embedded stand-in face.
inline constexpr std::string_view DesignFamily = "MS Sans Serif";

// Rows of each table; the tables' own file checks them.
inline constexpr std::size_t ButtonCount = 14;
inline constexpr std::size_t LabelCount = 12;
// Labels that show a field of the record.
inline constexpr std::size_t BoundLabelCount = 6;
inline constexpr std::size_t CaptionCount = 6;
inline constexpr std::size_t LineCount = 5;
inline constexpr std::size_t TimerCount = 4;
// Buttons and the text box.
inline constexpr std::size_t UpperCount = ButtonCount + 1;
// Pictures, the reef photograph, labels and lines.
inline constexpr std::size_t LowerCount = game::PictureCount + 1 + LabelCount + LineCount;

// The window, with the field its caption shows.
extern const WindowRow MainWindow;
// The buttons, with the flag each follows and what a click runs.
extern const std::array<ButtonRow, ButtonCount> Buttons;
// The labels, with the record field each one shows.
extern const std::array<LabelRow, LabelCount> Labels;
// Each value label with the caption label that names it.
extern const std::array<CaptionRow, CaptionCount> Captions;
// The ten fish pictures in draw order: label1..label5, then Image2..Image6; row i shows
// while PictureShown[i] is set.
extern const std::array<PictureRow, game::PictureCount> FishPictures;
// The reef photograph under everything.
extern const PictureRow Background;
extern const std::array<LineRow, LineCount> Lines;
extern const TextBoxRow TextBox;
// The timers, with whether each keeps time, the flag each follows and what a tick runs.
extern const std::array<TimerRow, TimerCount> Timers;

// Buttons and the text box, from the top of the stack down.
extern const std::array<ControlRef, UpperCount> UpperStackTopDown;
// Pictures, labels and lines, from the top of the stack down; all lie under the buttons.
extern const std::array<ControlRef, LowerCount> LowerStackTopDown;
// Keyboard focus order.
extern const std::array<ControlRef, UpperCount> TabOrder;
// The control with the focus when the window opens.
extern const ControlRef FirstFocus;

// The Russian name of a picture's look, read out by screen readers; empty for a picture that
// no table shows.
std::string_view ArtworkName(const assets::Picture& picture);

}  // namespace window
