// The game's fixed look: style, palette and fonts, the same under any desktop theme.
#pragma once

#include <QPalette>
#include <QString>
#include <string_view>

class QApplication;

namespace window {

// The face, embedded in the game, that stands in for the design face; it has Cyrillic glyphs.
inline constexpr const char* StandInFamily = "Liberation Sans";
// Size of the application's default font.
inline constexpr double DefaultPoints = 8;

// A light palette: black text, light grey button faces, white edit boxes.
QPalette FixedPalette();

// The installed face that draws a font family of the tables.
QString FaceFor(std::string_view family);

// Sets the application's names, icon, style, palette and fonts; call once, right after
// creating the application and before building the window.
void SetUpApplication(QApplication& app);

}  // namespace window
