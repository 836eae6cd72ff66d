// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fixed look: style, palette and fonts, the same under any desktop theme.
#pragma once

#include <QFont>
#include <string_view>

class QApplication;
class QMessageBox;

namespace window {

// The face, embedded in the game, that stands in for the design face; it has Cyrillic glyphs.
inline constexpr const char* StandInFamily = "Liberation Sans";
// Size of the application's default font.
inline constexpr double DefaultPoints = 8;

// The table's point sizes are points at this many dots per inch.
inline constexpr double DesignDpi = 96;

// A font of the tables: the design face is drawn with the stand-in, the same way everywhere,
// and at the same size in layout pixels whatever the screen's logical DPI.
QFont GameFont(std::string_view family, double points, bool bold);
// The font of the controls whose table rows give none, and of the message box.
QFont DefaultGameFont();

// Picks the platform options this build was made with (on Windows the FreeType font engine,
// which draws the embedded face as Linux does) unless QT_QPA_PLATFORM names others; call
// before creating the application.
void SetUpPlatform();

// Gives a message box the game's look: its font, the text centred with no room kept for an
// icon, a plain "OK" button, and a width at which the window manager shows the whole title.
void StyleMessageBox(QMessageBox& box);

// Sets the application's names, icon, style, palette, fonts and screen-reader interfaces; call
// once, right after creating the application and before building the window.
void SetUpApplication(QApplication& app);

}  // namespace window
