// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons with no game rule behind them.
#include "side_buttons.h"

#include <QDesktopServices>
#include <QString>

#include "text.h"
#include "web_site.h"

namespace window {

const std::string_view WebSiteAddress = KLEVUNYA_WEB_SITE_ADDRESS;

QUrl WebSiteUrl() {
    return QUrl(QStringLiteral("https://") + ToQString(WebSiteAddress));
}

game::Message OpenWebSite() {
    // The desktop's own opener, never a shell command; a failure is not the game's to report.
    (void)QDesktopServices::openUrl(WebSiteUrl());
    return std::nullopt;
}

game::Message ShowExtraActions() {
    return NotAvailableMessage;
}

}  // namespace window
