// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one game in progress, its quantity texts, and the two operations that start
// a game and refresh the counter displays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What an operation ends with: nothing, or one text for the window to show in a message box.
using Message = std::optional<std::string_view>;

// Number of fish pictures; index i (0-based) here is draw i + 1.
inline constexpr int PictureCount = 10;
// Draws 1 to CatchableCount show a catchable fish; the rest show decoys.
inline constexpr int CatchableCount = 5;

// The caption the window opens with.
inline constexpr std::string_view DesignCaption =
    "Клевуня"
    "                                                              "
    "--- посвящается рыболову Плавничкову   (-:";

// What the cheat box holds when the window opens.
inline constexpr std::string_view CheatBoxOpeningText = "cheat form";

// Everything the game knows, with the values it has when the window opens.
struct GameState {
    std::string Budget = "120";        // dollars, as shown in Label10
    std::string Salt = "0";            // kilograms, Label17
    std::string Vobla = "0";           // dried fish ready for sale, Label12
    std::string DryCountdown = "0";    // seconds left of the drying under way, Label14
    std::int64_t Fish = 0;             // caught and neither sold nor dried
    std::int16_t Worms = 50;           // worms left; never wraps (see BuyWorms)
    std::string FishShown = "0";       // Label6: copy of Fish, lags it until the next refresh
    std::string WormsShown = "50";     // Label7: copy of Worms, likewise
    int Draw = 0;                      // the last fishing draw, 1 to 10
    bool FishingOn = false;            // Timer1 runs
    bool DryingOn = false;             // Timer3 runs
    bool GoFishingEnabled = true;      // Command1 accepts clicks
    bool LeaveFishingEnabled = false;  // Command4 accepts clicks
    std::array<bool, PictureCount> PictureShown{};  // label1..label5, then Image2..Image6
    std::string WindowCaption{DesignCaption};
    std::string CheatBoxText{CheatBoxOpeningText};  // what Text1 holds
    // The decimal separator of quantity texts, one or more bytes of UTF-8; the window sets it
    // from the user's, through QuantitySeparator.
    std::string DecimalSeparator = ".";

    // Field by field, every field: what a test needs to see that a refusal changed nothing.
    bool operator==(const GameState&) const = default;
};

// Writes x with at most 15 significant digits, no trailing zeros, and `separator` as the
// decimal separator; "-0" is never produced.
std::string ToText(double x, std::string_view separator);
// The same, into `out`, reusing its storage.
void ToText(double x, std::string_view separator, std::string& out);
// Reads a text written by ToText with the same separator; text that is not a number reads as 0.
double ToNumber(std::string_view text, std::string_view separator);

// The separator to write quantities with: `system` when every quantity written with it reads
// back as the same quantity, otherwise ".". A separator with a digit, a sign or an exponent
// letter would merge into the number around it; one that is empty or has a blank would not
// show where the fraction starts.
std::string QuantitySeparator(std::string_view system);

// One step on a quantity text: read it, add delta in double precision, write it back.
void AddTo(std::string& quantity, double delta, std::string_view separator);

// Starts a game: no fish, 50 worms. Leaves every text as it is.
Message StartGame(GameState& s);
// Copies Fish and Worms into FishShown and WormsShown; run every 10 ms.
Message RefreshCounters(GameState& s);
// Whether RefreshCounters would change anything: false when both counters already show their
// values. Lets a caller skip the tick, and whatever it would do after it, when it is idle.
bool CountersBehind(const GameState& s);

}  // namespace game
