// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tables, row by row, and the checks that every name in them is a control's.
#include "layout.h"

#include <algorithm>

#include "artwork.h"
#include "cheat.h"
#include "drying.h"
#include "fishing.h"
#include "market.h"
#include "side_buttons.h"

namespace window {

namespace {

using game::GameState;

constexpr FontSpec Big{DesignFamily, 24, true};
constexpr FontSpec Medium{DesignFamily, 13.5, true};
// The text colour of a label that sets none.
constexpr std::optional<Rgb> SystemText{};
// A button or timer that follows no flag of the record: always enabled, always running.
constexpr Flag Always = nullptr;
constexpr Due EveryTick = nullptr;
// A timer whose ticks count game time (the trip's draws, the drying's seconds), or one that
// only looks whether something changed and may tick later.
constexpr bool KeepsTime = true;
constexpr bool Polls = false;
// A button whose click runs nothing.
constexpr Action Inert{};
using enum Cursor;

}  // namespace

constexpr WindowRow MainWindow{"Form1", &GameState::WindowCaption};

// clang-format off
// name, geometry, caption, cursor, enabled by, click
constexpr std::array<ButtonRow, ButtonCount> Buttons{{
    {"Command1",  {544, 440, 129, 25}, "Пойти на рыбалку",                        Default, &GameState::GoFishingEnabled,    game::GoFishing},
    {"Command2",  {536, 48, 129, 33},  "Закупка червей(10чер. - 10$)",            Default, Always,                          game::BuyWorms},
    {"Command3",  {536, 80, 129, 33},  "Продажа пойманых рыб (1рыбка - 5$)",      Default, Always,                          game::SellFish},
    {"Command4",  {544, 464, 129, 25}, "Уйти с рыбалки",                          Default, &GameState::LeaveFishingEnabled, game::LeaveFishing},
    {"Command5",  {544, 160, 121, 33}, "Засушить воблу (1рыбка-0.1кг соли)",      Fish,    Always,                          game::StartDrying},
    {"Command6",  {544, 192, 121, 25}, "Купить соль (1кг -30$) ",                 Default, Always,                          game::BuySalt},
    {"Command7",  {536, 112, 129, 33}, "Продажа воблы (1вобла- 15$)",             Fish,    Always,                          game::SellVobla},
    {"Command8",  {544, 488, 129, 33}, "Посетить сайт и найти там мульты и игры", Default, Always,                          OpenWebSite},
    {"Command13", {536, 336, 129, 41}, "Показать доп. действия",                  Default, Always,                          ShowExtraActions},
    {"Command9",  {680, 0, 113, 33},   "Рынок",                                   Default, Always,                          Inert},
    {"Command10", {680, 40, 113, 49},  "Купить разные прибамбасы для рыбалки",    Default, Always,                          Inert},
    {"Command11", {680, 96, 113, 33},  "Казино",                                  Default, Always,                          Inert},
    {"Command15", {680, 136, 113, 33}, "Банк",                                    Default, Always,                          Inert},
    {"Command12", {680, 488, 113, 33}, "Настройки",                               Default, Always,                          Inert},
}};

// name, geometry, text, background, text colour, font, field
constexpr std::array<LabelRow, LabelCount> Labels{{
    {"Label11", {552, 0, 113, 17},   "Бюджет:",           0x00FFFF, SystemText, DefaultFont, nullptr},
    {"Label10", {552, 16, 113, 33},  "120",               0x00FFFF, 0xFF0000,   Big,         &GameState::Budget},
    {"Label15", {544, 216, 121, 17}, "Время на засушку:", 0xFFFF00, SystemText, DefaultFont, nullptr},
    {"Label14", {544, 232, 121, 25}, "0",                 0xFFFF00, 0xFF0000,   Medium,      &GameState::DryCountdown},
    {"Label13", {544, 256, 121, 17}, "Кол-во воблы:",     0xFF8080, SystemText, DefaultFont, nullptr},
    {"Label12", {544, 272, 121, 25}, "0",                 0xFF8080, 0xFFFF00,   Medium,      &GameState::Vobla},
    {"Label16", {544, 296, 121, 17}, "Кол-во соли:",      0x00C0C0, SystemText, DefaultFont, nullptr},
    {"Label17", {544, 312, 121, 25}, "0",                 0x00C0C0, 0xC000C0,   Medium,      &GameState::Salt},
    {"Label8",  {544, 376, 57, 33},  "Поймано рыб:",      0x00C0C0, SystemText, DefaultFont, nullptr},
    {"Label9",  {616, 376, 57, 33},  "Черви:",            0x00C0C0, SystemText, DefaultFont, nullptr},
    {"Label6",  {544, 408, 57, 33},  "0",                 0x80FFFF, SystemText, Big,         &GameState::FishShown},
    {"Label7",  {616, 408, 57, 33},  "50",                0xFF8000, SystemText, Big,         &GameState::WormsShown},
}};

// name, geometry, picture, stretched, catch index
constexpr std::array<PictureRow, game::PictureCount> FishPictures{{
    {"label1", {192, 320, 165, 104}, &assets::YellowFishPicture,    true,  1},
    {"label2", {256, 112, 300, 115}, &assets::RedFishPicture,       false, 2},
    {"label3", {80, 424, 152, 95},   &assets::YellowFishPicture,    true,  3},
    {"label4", {376, 296, 117, 56},  &assets::BlueGreenFishPicture, true,  4},
    {"label5", {16, 32, 200, 60},    &assets::BlueGreenFishPicture, false, 5},
    {"Image2", {320, 392, 300, 115}, &assets::RedFishPicture,       false, 0},
    {"Image3", {56, 128, 172, 115},  &assets::RedFishPicture,       true,  0},
    {"Image4", {152, 224, 200, 76},  &assets::BlueGreenFishPicture, true,  0},
    {"Image5", {24, 312, 188, 85},   &assets::RedFishPicture,       true,  0},
    {"Image6", {288, 16, 168, 124},  &assets::YellowFishPicture,    true,  0},
}};
constexpr PictureRow Background{"Image1", {-48, -88, 927, 804}, &assets::ReefPicture, false, 0};

// name, from x, y, to x, y
constexpr std::array<LineRow, LineCount> Lines{{
    {"Line1", 528, 520, 528, 0},
    {"Line4", 672, 528, 672, 0},
    {"Line2", 672, 152, 528, 152},
    {"Line5", 528, 336, 672, 336},
    {"Line3", 528, 376, 672, 376},
}};

// name, geometry, text, field
constexpr TextBoxRow TextBox{"Text1", {560, 528, 113, 21}, game::CheatBoxOpeningText, &GameState::CheatBoxText};

// name, period, precise, running at start, running while, tick, due
constexpr std::array<TimerRow, TimerCount> Timers{{
    {"Timer1", 300,  KeepsTime, false, &GameState::FishingOn, game::FishingTick,     EveryTick},
    {"Timer2", 10,   Polls,     true,  Always,                game::RefreshCounters, game::CountersBehind},
    {"Timer3", 1000, KeepsTime, false, &GameState::DryingOn,  game::DryingTick,      EveryTick},
    {"Timer4", 1,    Polls,     true,  Always,                game::CheckCheatCode,  game::CheatCodeEntered},
}};
// clang-format on

namespace {

// Calls `visit` with the name of the window and of every control and timer of the tables.
template <typename Visit>
consteval void ForEachName(Visit visit) {
    visit(MainWindow.name);
    visit(Background.name);
    visit(TextBox.name);
    for (const ButtonRow& row : Buttons) {
        visit(row.name);
    }
    for (const LabelRow& row : Labels) {
        visit(row.name);
    }
    for (const PictureRow& row : FishPictures) {
        visit(row.name);
    }
    for (const LineRow& row : Lines) {
        visit(row.name);
    }
    for (const TimerRow& row : Timers) {
        visit(row.name);
    }
}

// How many things of the tables go by `name`.
consteval int CountNamed(std::string_view name) {
    int count = 0;
    ForEachName([&](std::string_view other) consteval { count += int(other == name); });
    return count;
}

// Whether every name of the tables is that of one thing only, and none is empty (as in a row
// that a count in the header has and the table lacks).
consteval bool NamesAreDistinct() {
    bool distinct = CountNamed("") == 0;
    ForEachName([&](std::string_view name) consteval {
        distinct = distinct && CountNamed(name) == 1;
    });
    return distinct;
}

// The row of `name` in `table`, or the table's size when it holds none.
template <typename Table>
consteval std::size_t RowOf(const Table& table, std::string_view name) {
    std::size_t i = 0;
    while (i < table.size() && table[i].name != name) {
        ++i;
    }
    return i;
}

// The control called `name`; a name that is no control's stops the build here.
consteval ControlRef Named(std::string_view name) {
    if (std::size_t i = RowOf(Buttons, name); i < Buttons.size()) {
        return {ControlKind::Button, i};
    }
    if (std::size_t i = RowOf(Labels, name); i < Labels.size()) {
        return {ControlKind::Label, i};
    }
    if (std::size_t i = RowOf(FishPictures, name); i < FishPictures.size()) {
        return {ControlKind::Picture, i};
    }
    if (std::size_t i = RowOf(Lines, name); i < Lines.size()) {
        return {ControlKind::Line, i};
    }
    if (name == Background.name) {
        return {ControlKind::Background, 0};
    }
    if (name == TextBox.name) {
        return {ControlKind::TextBox, 0};
    }
    throw "no control of this name";
}

// The row in Labels of the label called `name`; any other name stops the build here.
consteval std::size_t LabelNamed(std::string_view name) {
    const ControlRef ref = Named(name);
    if (ref.kind != ControlKind::Label) {
        throw "not a label";
    }
    return ref.index;
}

consteval CaptionRow Caption(std::string_view value, std::string_view caption) {
    return {value, caption, LabelNamed(value), LabelNamed(caption)};
}

// Buttons and the text box lie above everything else and alone take the focus.
consteval bool IsUpper(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::TextBox;
}

// Whether each name in `names` is that of exactly one control, none stands twice, and all
// lie above the rest (`upper`) or all beneath it.
template <std::size_t N>
consteval bool EachNamesOneControl(const std::array<std::string_view, N>& names, bool upper) {
    for (std::size_t i = 0; i < N; ++i) {
        if (CountNamed(names[i]) != 1 || IsUpper(Named(names[i]).kind) != upper) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (names[j] == names[i]) {
                return false;
            }
        }
    }
    return true;
}

template <std::size_t N>
consteval std::array<ControlRef, N> Resolve(const std::array<std::string_view, N>& names) {
    std::array<ControlRef, N> refs{};
    for (std::size_t i = 0; i < N; ++i) {
        refs[i] = Named(names[i]);
    }
    return refs;
}

// Whether the catch indices of the fish are 1 to CatchableCount in draw order, and the
// decoys' and the photograph's 0.
consteval bool CatchIndicesFollowDrawOrder() {
    for (int i = 0; i < game::PictureCount; ++i) {
        const int wanted = i < game::CatchableCount ? i + 1 : 0;
        if (FishPictures[std::size_t(i)].catchIndex != wanted) {
            return false;
        }
    }
    return Background.catchIndex == 0;
}

}  // namespace

// A name that is no label's stops the build in Caption.
// clang-format off
// value, caption
constexpr std::array<CaptionRow, CaptionCount> Captions{{
    Caption("Label10", "Label11"),
    Caption("Label14", "Label15"),
    Caption("Label12", "Label13"),
    Caption("Label17", "Label16"),
    Caption("Label6",  "Label8"),
    Caption("Label7",  "Label9"),
}};
// clang-format on

namespace {

// clang-format off
constexpr std::array<std::string_view, UpperCount> UpperStackNames{
    "Command8",  "Command15", "Command13", "Command12", "Command11",
    "Command10", "Command9",  "Text1",     "Command7",  "Command6",
    "Command5",  "Command4",  "Command3",  "Command2",  "Command1",
};

constexpr std::array<std::string_view, LowerCount> LowerStackNames{
    "Image6",  "Image5",  "Image4",  "Image3",  "Image2",  "Line5",   "Line4",
    "Label17", "Label16", "Line2",   "Label15", "Label14", "Label13", "Line3",
    "Label12", "Label11", "Label10", "Label9",  "Label8",  "Label7",  "label1",
    "label5",  "label4",  "label2",  "label3",  "Line1",   "Label6",  "Image1",
};

constexpr std::array<std::string_view, UpperCount> TabNames{
    "Command1",  "Command2",  "Command3",  "Command4",  "Command5",
    "Command6",  "Command7",  "Text1",     "Command9",  "Command10",
    "Command11", "Command12", "Command13", "Command15", "Command8",
};
// clang-format on

// The Russian name of each look of the pictures, read out by screen readers.
struct ArtworkNameRow {
    const assets::Picture* picture;
    std::string_view name;
};
constexpr ArtworkNameRow ArtworkNames[] = {
    {&assets::YellowFishPicture, "Жёлтая рыба"},
    {&assets::RedFishPicture, "Красная рыба"},
    {&assets::BlueGreenFishPicture, "Сине-зелёная рыба"},
    {&assets::ReefPicture, "Коралловый риф"},
};

// Whether every picture of the tables has a name, and only one.
consteval bool EveryPictureIsNamed() {
    auto names = [](const assets::Picture* picture) {
        int count = 0;
        for (const ArtworkNameRow& row : ArtworkNames) {
            count += int(row.picture == picture);
        }
        return count;
    };
    for (const PictureRow& row : FishPictures) {
        if (names(row.picture) != 1) {
            return false;
        }
    }
    return names(Background.picture) == 1;
}

// Whether every caption row names two distinct controls, each exactly once in the tables.
consteval bool CaptionsNameOneControlEach() {
    for (const CaptionRow& row : Captions) {
        if (CountNamed(row.value) != 1 || CountNamed(row.caption) != 1 ||
            row.valueLabel == row.captionLabel) {
            return false;
        }
    }
    return true;
}

static_assert(NamesAreDistinct(), "two controls, timers or windows share a name");
// Each list is as long as the controls of its kinds (the header's counts), so holding each
// name once it holds every one of them.
static_assert(EachNamesOneControl(UpperStackNames, true),
              "the upper stack holds each button and the text box once");
static_assert(EachNamesOneControl(LowerStackNames, false),
              "the lower stack holds each picture, label and line once");
static_assert(EachNamesOneControl(TabNames, true),
              "the Tab order holds each button and the text box once");
static_assert(CaptionsNameOneControlEach(), "a caption row names no label, or one twice");
static_assert(CatchIndicesFollowDrawOrder(), "catchable fish are draws 1 to 5, in order");
static_assert(EveryPictureIsNamed(), "a picture of the tables has no name for screen readers");
// Not std::ranges::count_if, which the browser edition's libc++ lacks.
static_assert(std::count_if(Labels.begin(), Labels.end(),
                            [](const LabelRow& row) { return row.field != nullptr; }) ==
                  BoundLabelCount,
              "BoundLabelCount is not the number of labels that show a field");

}  // namespace

constexpr std::array<ControlRef, UpperCount> UpperStackTopDown = Resolve(UpperStackNames);
constexpr std::array<ControlRef, LowerCount> LowerStackTopDown = Resolve(LowerStackNames);
constexpr std::array<ControlRef, UpperCount> TabOrder = Resolve(TabNames);
constexpr ControlRef FirstFocus = Named("Command1");

std::string_view ArtworkName(const assets::Picture& picture) {
    for (const ArtworkNameRow& row : ArtworkNames) {
        if (row.picture == &picture) {
            return row.name;
        }
    }
    return {};
}

}  // namespace window
