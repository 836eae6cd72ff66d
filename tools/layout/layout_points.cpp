// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the place of every button, label, fish picture and the text box of the layout
// tables, one row a line, so that scripts click controls by name: "NAME X Y W H CX CY", in
// client pixels, where CX CY is the centre of the rectangle (rounded down).
#include <cstdio>
#include <string>

#include "layout.h"

namespace {

void Print(std::string_view name, const window::Rect& r) {
    std::printf("%s %d %d %d %d %d %d\n", std::string(name).c_str(), r.x, r.y, r.w, r.h,
                r.x + r.w / 2, r.y + r.h / 2);
}

}  // namespace

int main() {
    for (const window::ButtonRow& row : window::Buttons) {
        Print(row.name, row.geometry);
    }
    for (const window::LabelRow& row : window::Labels) {
        Print(row.name, row.geometry);
    }
    for (const window::PictureRow& row : window::FishPictures) {
        Print(row.name, row.geometry);
    }
    Print(window::TextBox.name, window::TextBox.geometry);
    return 0;
}
