// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check on Qt's messages in test programs.
#include "qt_messages.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace test_support {
namespace {

std::atomic<bool> fatal{false};
QtMessageHandler shown = nullptr;

// What the offscreen platform says where QPlatformWindow's defaults, which it keeps, do
// nothing: every message box sets its size hints once shown, and a box opened over another is
// raised. A real window system does both silently, so the exact words, on that platform only,
// are let through; any other message is the game's or the test's to answer for.
constexpr const char* kOffscreenNotices[] = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
};

bool IsOffscreenNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg ||
        (context.category != nullptr && std::strcmp(context.category, "default") != 0) ||
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return false;
    }
    return std::any_of(std::begin(kOffscreenNotices), std::end(kOffscreenNotices),
                       [&](const char* notice) { return text == QLatin1String(notice); });
}

void Check(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (IsOffscreenNotice(type, context, text)) {
        return;
    }
    shown(type, context, text);
    if (fatal.load() && (type == QtWarningMsg || type == QtCriticalMsg)) {
        // Written here as well: on Windows Qt may send its own output to the debugger.
        std::fprintf(stderr, "QT_FATAL_WARNINGS: the program ends at the Qt message \"%s\"\n",
                     qUtf8Printable(text));
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace

void CheckQtMessages() {
    // Read as Qt reads it: a number, 0 for off, or any other text for on.
    const QByteArray asked = qgetenv("QT_FATAL_WARNINGS");
    if (!asked.isEmpty()) {
        bool number = false;
        const int value = asked.toInt(&number, 0);
        fatal = !number || value != 0;
        // Qt reads it at its first warning, and would end the program at a notice.
        qunsetenv("QT_FATAL_WARNINGS");
    }
    // Qt hands back its default handler when none was installed before.
    shown = qInstallMessageHandler(Check);
}

void MakeQtWarningsFatal() {
    fatal = true;
}

bool QtWarningsAreFatal() {
    return fatal.load();
}

}  // namespace test_support
