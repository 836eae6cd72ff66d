// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catcher of web addresses.
#include "site_catcher.h"

#include <QDesktopServices>

#include "side_buttons.h"

namespace test_support {

SiteCatcher::SiteCatcher() {
    schemes_ = {QStringLiteral("https"), QStringLiteral("http")};
    // The site's address is set at configure time and may have a scheme of its own.
    if (const QString site = window::WebSiteUrl().scheme(); !schemes_.contains(site)) {
        schemes_.append(site);
    }
    for (const QString& scheme : schemes_) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

SiteCatcher::~SiteCatcher() {
    for (const QString& scheme : schemes_) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void SiteCatcher::open(const QUrl&) {
    ++opened_;
}

}  // namespace test_support
