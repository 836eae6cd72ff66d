// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen application.
#include "offscreen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "look.h"
#include "qt_messages.h"

namespace test_support {

void PreferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

OffscreenApplication::Start::Start() {
    // The check comes first, so that it sees everything Qt says from its start on.
    CheckQtMessages();
    PreferOffscreenPlatform();
#ifdef Q_OS_UNIX
    // Qt wants a runtime folder that only its user may enter. A desktop session provides one;
    // a CI shell, or a test run as root without a session, does not, and Qt then warns at
    // every start. Then each program makes one of its own, removed at its end, so that
    // parallel tests share nothing there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                   QStringLiteral("/klevunya-run-XXXXXX"));
        if (runtime_->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
        } else {
            qWarning("No runtime folder: %s", qUtf8Printable(runtime_->errorString()));
        }
    }
#endif
#ifdef Q_OS_WIN
    // The offscreen platform reads fonts from a folder beside Qt, and warns when there is
    // none, as in a static Qt; the game brings its own face, so an empty folder will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        fonts_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/klevunya-fonts-XXXXXX"));
        if (fonts_->isValid()) {
            qputenv("QT_QPA_FONTDIR", QFile::encodeName(fonts_->path()));
        }
    }
#endif
}

OffscreenApplication::Start::~Start() {
    if (runtime_ != nullptr && runtime_->isValid()) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (fonts_ != nullptr && fonts_->isValid()) {
        qunsetenv("QT_QPA_FONTDIR");
    }
}

OffscreenApplication::OffscreenApplication(int& argc, char** argv) : app_(argc, argv) {
    window::SetUpApplication(app_);
}

}  // namespace test_support
