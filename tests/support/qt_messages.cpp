// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check on Qt's messages in test programs.
#include "qt_messages.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace test_support {
namespace {

std::atomic<bool> fatal{false};
QtMessageHandler shown = nullptr;

// A message that a platform gives where it cannot do what was asked and leaves it undone or
// does it another way: its type, its platform (none where the category is the platform's
// own), its category and its whole text, as a pattern.
struct Notice {
    QtMsgType type;
    const char* platform;
    const char* category;
    const char* pattern;
};

// The offscreen platform keeps QPlatformWindow's defaults for size hints and raising, which
// do nothing but say so: every message box sets its size hints once shown, and a box opened
// over another is raised.
// Wine 8 has no per-monitor v2 DPI awareness. Qt asks for it, says that it failed and takes
// the older per-monitor awareness, under which it asks Windows to scale each top-level
// window's frame, which Wine has not implemented either. On Windows itself the game's
// manifest has set v2 already, and Qt asks for neither.
// Only these messages are let through; any other is the game's or the test's to answer for.
constexpr Notice kNotices[] = {
    {QtWarningMsg, "offscreen", "default",
     R"(This plugin does not support propagateSizeHints\(\))"},
    {QtWarningMsg, "offscreen", "default", R"(This plugin does not support raise\(\))"},
    {QtWarningMsg, nullptr, "qt.qpa.windows",
     R"(SetProcessDpiAwarenessContext\(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2\) )"
     R"(failed: COM error 0x57  \(Invalid parameter\.\))"},
    {QtCriticalMsg, "windows", "default",
     R"(EnableNonClientDpiScaling\(\) failed for HWND 0x[0-9a-f]+ \(120\) )"
     R"(\(Call not implemented\.\))"},
};

bool IsNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const Notice& notice : kNotices) {
            compiled.emplace_back(QRegularExpression::anchoredPattern(notice.pattern));
        }
        return compiled;
    }();
    const char* category = context.category != nullptr ? context.category : "default";
    const QString platform = QGuiApplication::platformName();
    for (std::size_t i = 0; i < std::size(kNotices); ++i) {
        const Notice& notice = kNotices[i];
        if (type == notice.type && std::strcmp(category, notice.category) == 0 &&
            (notice.platform == nullptr || platform == QLatin1String(notice.platform)) &&
            patterns[i].match(text).hasMatch()) {
            return true;
        }
    }
    return false;
}

void Check(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (IsNotice(type, context, text)) {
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
