// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tables, row by row.
#include "layout.h"

#include "artwork.h"

namespace window {

namespace {

using game::GameState;

constexpr FontSpec Big{DesignFamily, 24, true};
constexpr FontSpec Medium{DesignFamily, 13.5, true};

constexpr ButtonRow ButtonTable[] = {
    {"Command1", {544, 440, 129, 25}, "Пойти на рыбалку", true, Cursor::Default},
    {"Command2", {536, 48, 129, 33}, "Закупка червей(10чер. - 10$)", true, Cursor::Default},
    {"Command3", {536, 80, 129, 33}, "Продажа пойманых рыб (1рыбка - 5$)", true, Cursor::Default},
    {"Command4", {544, 464, 129, 25}, "Уйти с рыбалки", false, Cursor::Default},
    {"Command5", {544, 160, 121, 33}, "Засушить воблу (1рыбка-0.1кг соли)", true, Cursor::Fish},
    {"Command6", {544, 192, 121, 25}, "Купить соль (1кг -30$) ", true, Cursor::Default},
    {"Command7", {536, 112, 129, 33}, "Продажа воблы (1вобла- 15$)", true, Cursor::Fish},
    {"Command8",
     {544, 488, 129, 33},
     "Посетить сайт и найти там мульты и игры",
     true,
     Cursor::Default},
    {"Command13", {536, 336, 129, 41}, "Показать доп. действия", true, Cursor::Default},
    {"Command9", {680, 0, 113, 33}, "Рынок", true, Cursor::Default},
    {"Command10",
     {680, 40, 113, 49},
     "Купить разные прибамбасы для рыбалки",
     true,
     Cursor::Default},
    {"Command11", {680, 96, 113, 33}, "Казино", true, Cursor::Default},
    {"Command15", {680, 136, 113, 33}, "Банк", true, Cursor::Default},
    {"Command12", {680, 488, 113, 33}, "Настройки", true, Cursor::Default},
};

// name, geometry, text, background, default text colour?, text colour, font, field
constexpr LabelRow LabelTable[] = {
    {"Label11", {552, 0, 113, 17}, "Бюджет:", 0x00FFFF, true, 0, DefaultFont, nullptr},
    {"Label10", {552, 16, 113, 33}, "120", 0x00FFFF, false, 0xFF0000, Big, &GameState::Budget},
    {"Label15", {544, 216, 121, 17}, "Время на засушку:", 0xFFFF00, true, 0, DefaultFont, nullptr},
    {"Label14",
     {544, 232, 121, 25},
     "0",
     0xFFFF00,
     false,
     0xFF0000,
     Medium,
     &GameState::DryCountdown},
    {"Label13", {544, 256, 121, 17}, "Кол-во воблы:", 0xFF8080, true, 0, DefaultFont, nullptr},
    {"Label12", {544, 272, 121, 25}, "0", 0xFF8080, false, 0xFFFF00, Medium, &GameState::Vobla},
    {"Label16", {544, 296, 121, 17}, "Кол-во соли:", 0x00C0C0, true, 0, DefaultFont, nullptr},
    {"Label17", {544, 312, 121, 25}, "0", 0x00C0C0, false, 0xC000C0, Medium, &GameState::Salt},
    {"Label8", {544, 376, 57, 33}, "Поймано рыб:", 0x00C0C0, true, 0, DefaultFont, nullptr},
    {"Label9", {616, 376, 57, 33}, "Черви:", 0x00C0C0, true, 0, DefaultFont, nullptr},
    {"Label6", {544, 408, 57, 33}, "0", 0x80FFFF, true, 0, Big, &GameState::FishShown},
    {"Label7", {616, 408, 57, 33}, "50", 0xFF8000, true, 0, Big, &GameState::WormsShown},
};

// value, caption
constexpr CaptionRow CaptionTable[] = {
    {"Label10", "Label11"}, {"Label14", "Label15"}, {"Label12", "Label13"},
    {"Label17", "Label16"}, {"Label6", "Label8"},   {"Label7", "Label9"},
};

constexpr LineRow LineTable[] = {
    {"Line1", 528, 520, 528, 0},   {"Line4", 672, 528, 672, 0},   {"Line2", 672, 152, 528, 152},
    {"Line5", 528, 336, 672, 336}, {"Line3", 528, 376, 672, 376},
};

constexpr TimerRow TimerTable[] = {
    {"Timer1", 300, false},
    {"Timer2", 10, true},
    {"Timer3", 1000, false},
    {"Timer4", 1, true},
};

constexpr std::string_view UpperStack[] = {
    "Command8",  "Command15", "Command13", "Command12", "Command11",
    "Command10", "Command9",  "Text1",     "Command7",  "Command6",
    "Command5",  "Command4",  "Command3",  "Command2",  "Command1",
};

constexpr std::string_view LowerStack[] = {
    "Image6",  "Image5",  "Image4",  "Image3",  "Image2",  "Line5",   "Line4",
    "Label17", "Label16", "Line2",   "Label15", "Label14", "Label13", "Line3",
    "Label12", "Label11", "Label10", "Label9",  "Label8",  "Label7",  "label1",
    "label5",  "label4",  "label2",  "label3",  "Line1",   "Label6",  "Image1",
};

constexpr std::string_view TabTable[] = {
    "Command1",  "Command2",  "Command3",  "Command4",  "Command5",
    "Command6",  "Command7",  "Text1",     "Command9",  "Command10",
    "Command11", "Command12", "Command13", "Command15", "Command8",
};

}  // namespace

const std::span<const ButtonRow> Buttons{ButtonTable};
const std::span<const LabelRow> Labels{LabelTable};
const std::span<const CaptionRow> Captions{CaptionTable};

const std::array<PictureRow, game::PictureCount> FishPictures{{
    {"label1", {192, 320, 165, 104}, Artwork::YellowFish, true, 1},
    {"label2", {256, 112, 300, 115}, Artwork::RedFish, false, 2},
    {"label3", {80, 424, 152, 95}, Artwork::YellowFish, true, 3},
    {"label4", {376, 296, 117, 56}, Artwork::BlueGreenFish, true, 4},
    {"label5", {16, 32, 200, 60}, Artwork::BlueGreenFish, false, 5},
    {"Image2", {320, 392, 300, 115}, Artwork::RedFish, false, 0},
    {"Image3", {56, 128, 172, 115}, Artwork::RedFish, true, 0},
    {"Image4", {152, 224, 200, 76}, Artwork::BlueGreenFish, true, 0},
    {"Image5", {24, 312, 188, 85}, Artwork::RedFish, true, 0},
    {"Image6", {288, 16, 168, 124}, Artwork::YellowFish, true, 0},
}};

const PictureRow Background{"Image1", {-48, -88, 927, 804}, Artwork::Reef, false, 0};
const std::span<const LineRow> Lines{LineTable};
const TextBoxRow TextBox{"Text1", {560, 528, 113, 21}, "cheat form"};
const std::span<const TimerRow> Timers{TimerTable};

const std::span<const std::string_view> UpperStackTopDown{UpperStack};
const std::span<const std::string_view> LowerStackTopDown{LowerStack};
const std::span<const std::string_view> TabOrder{TabTable};

std::string_view ArtworkName(Artwork artwork) {
    switch (artwork) {
        case Artwork::YellowFish:
            return "Жёлтая рыба";
        case Artwork::RedFish:
            return "Красная рыба";
        case Artwork::BlueGreenFish:
            return "Сине-зелёная рыба";
        case Artwork::Reef:
            return "Коралловый риф";
    }
    return {};
}

const char* ArtworkPath(Artwork artwork) {
    switch (artwork) {
        case Artwork::YellowFish:
            return assets::YellowFish;
        case Artwork::RedFish:
            return assets::RedFish;
        case Artwork::BlueGreenFish:
            return assets::BlueGreenFish;
        case Artwork::Reef:
            return assets::Reef;
    }
    return assets::Reef;
}

}  // namespace window
