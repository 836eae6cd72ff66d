// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons with no game rule behind them: the web site and the extra actions. The five
// inert buttons need nothing here: the window simply binds no operation to them.
#pragma once

#include <QUrl>
#include <string_view>

#include "state.h"

namespace window {

inline constexpr std::string_view NotAvailableMessage = "Извините пока не доступно";

// The host name chosen at build time.
extern const std::string_view WebSiteAddress;
// What Command8 opens: the host over https.
QUrl WebSiteUrl();

// Command8: asks the desktop to open the web site; whether anything opens is not reported.
game::Message OpenWebSite();
// Command13: answers that extra actions are not available yet.
game::Message ShowExtraActions();

}  // namespace window
