// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen application.
#include "offscreen.h"

#include "look.h"

namespace test_support {

void PreferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

int& OffscreenApplication::PrepareFor(int& argc) {
    // Runs before the QApplication member is built, which is when the platform is chosen.
    PreferOffscreenPlatform();
    return argc;
}

OffscreenApplication::OffscreenApplication(int& argc, char** argv) : app_(PrepareFor(argc), argv) {
    window::SetUpApplication(app_);
}

}  // namespace test_support
