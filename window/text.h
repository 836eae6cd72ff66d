// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion from the rules' UTF-8 texts to Qt's strings.
#pragma once

#include <QString>
#include <string_view>

namespace window {

// A UTF-8 text of the rules or the tables as a QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace window
