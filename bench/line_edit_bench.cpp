// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of editing a line edit that holds a long text: the paste that fills it, then the time of
// each edit and the peak resident memory, for ASCII, Cyrillic and mixed texts, the cursor at
// the end or the start, a typed key, an insert or a one-character paste; on a bare QLineEdit
// without a length limit, or on the game's cheat box at its own limit. One case a process, so
// that each peak is its own. And what the game's box keeps after many pastes that fill it.
//
// Usage: line_edit_bench [MIB...]        every case for texts of MIB MiB (default 1 16), one
//                                        table row a case; the game's box at its limit too
//        line_edit_bench --pastes COUNT  COUNT select-all pastes of a full box into the game's
//                                        box: resident set and heap in use before and after,
//                                        and the undo steps left
//        line_edit_bench --case TARGET KIND BYTES CURSOR EDIT EDITS
//          TARGET bare | game;  KIND ascii | cyrillic | mixed;  BYTES of UTF-8 (ignored for
//          game: its box is filled to its limit);  CURSOR end | start;  EDIT key | insert |
//          paste;  EDITS how many edits are timed
// The accessibility bridge is whatever the environment makes it, for example
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 under dbus-run-session on the xcb platform.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "game_window.h"
#include "layout.h"
#include "look.h"

namespace {

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"), or -1 where there is none.
double StatusMib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
        }
    }
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the current resident set.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Words of two to nine letters and a space, until the text has `bytes` bytes of UTF-8.
QString MakeText(const std::string& kind, qsizetype bytes) {
    static const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    static const QString cyrillic = QString::fromUtf8("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    std::mt19937 random(7);
    QString text;
    qsizetype size = 0;
    while (size < bytes) {
        const bool cyrillicWord = kind == "cyrillic" || (kind == "mixed" && (random() & 1) != 0);
        const QString& letters = cyrillicWord ? cyrillic : latin;
        const int length = 2 + int(random() % 8);
        for (int i = 0; i < length && size < bytes; ++i) {
            text += letters.at(qsizetype(random() % letters.size()));
            size += cyrillicWord ? 2 : 1;
        }
        if (size < bytes) {
            text += QLatin1Char(' ');
            size += 1;
        }
    }
    return text;
}

// Lets the box lay itself out and paint, as the event loop does between two keys.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Runs the event loop until the box holds `length` characters or a minute has passed; with a
// screen reader listening, the accessibility bridge hands each key to it and delivers the key
// only when the reader's answer comes back.
bool WaitForLength(const QLineEdit* box, qsizetype length) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(5);
    while (box->text().size() != length && clock.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Settle();
    return box->text().size() == length;
}

void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Bytes the allocator has handed out and not had back, or -1 where glibc is not there to ask.
double HeapInUseMib() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
#else
    return -1;
#endif
}

// Select-all pastes of full boxes, two texts in turn, each one an event-loop pass apart as a
// player's keys are; what stays behind is what the box keeps.
int RunPastes(int argc, char** argv) {
    const int pastes = std::atoi(argv[2]);
    QApplication app(argc, argv);
    window::SetUpApplication(app);
    window::GameWindow game;
    auto* box = game.findChild<QLineEdit*>(QStringLiteral("Text1"));
    game.show();
    if (box == nullptr || !QTest::qWaitForWindowExposed(&game)) {
        std::fprintf(stderr, "line_edit_bench: no box shown\n");
        return 1;
    }
    box->setFocus();
    const QString full = MakeText("mixed", 4 * qsizetype(window::CheatBoxMaxLength));
    const QString texts[] = {full.left(window::CheatBoxMaxLength),
                             full.right(window::CheatBoxMaxLength)};
    // One paste first, so that the layout, the clipboard and the glyph caches have their size.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Paste(box, texts[1]);
    Settle();
    const double rssBefore = StatusMib("VmRSS");
    const double heapBefore = HeapInUseMib();
    for (int i = 0; i < pastes; ++i) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        Paste(box, texts[i % 2]);
        Settle();
    }
    const double rssAfter = StatusMib("VmRSS");
    const double heapAfter = HeapInUseMib();
    if (box->text() != texts[(pastes + 1) % 2]) {
        std::fprintf(stderr, "line_edit_bench: the box does not hold the last paste\n");
        return 1;
    }
    int steps = 0;
    while (box->isUndoAvailable() && steps <= pastes + 1) {
        box->undo();
        ++steps;
    }
    std::printf("| %d | %.1f | %.1f | %+.1f | %.1f | %.1f | %+.1f | %d |\n", pastes, rssBefore,
                rssAfter, rssAfter - rssBefore, heapBefore, heapAfter, heapAfter - heapBefore,
                steps);
    return 0;
}

int RunCase(int argc, char** argv) {
    const std::string target = argv[2];
    const std::string kind = argv[3];
    const qsizetype bytes = std::strtoll(argv[4], nullptr, 10);
    const std::string cursor = argv[5];
    const std::string edit = argv[6];
    const int edits = std::atoi(argv[7]);

    QApplication app(argc, argv);
    window::SetUpApplication(app);
    std::unique_ptr<window::GameWindow> game;
    std::unique_ptr<QLineEdit> bare;
    QLineEdit* box = nullptr;
    QWidget* shown = nullptr;
    QString text;
    if (target == "game") {
        game = std::make_unique<window::GameWindow>();
        box = game->findChild<QLineEdit*>(QStringLiteral("Text1"));
        shown = game.get();
        // Full but for the edits, so that every edit is taken.
        text = MakeText(kind, 4 * qsizetype(window::CheatBoxMaxLength))
                   .left(window::CheatBoxMaxLength - edits);
    } else {
        bare = std::make_unique<QLineEdit>();
        bare->setMaxLength(std::numeric_limits<int>::max());
        bare->resize(window::TextBox.geometry.w, window::TextBox.geometry.h);
        box = bare.get();
        shown = box;
        text = MakeText(kind, bytes);
    }
    shown->show();
    if (box == nullptr || !QTest::qWaitForWindowExposed(shown)) {
        std::fprintf(stderr, "line_edit_bench: no box shown\n");
        return 1;
    }
    box->setFocus();
    Settle();

    const double base = StatusMib("VmRSS");
    ResetPeak();
    QElapsedTimer clock;
    clock.start();
    // Over whatever the box held: the game's box starts with a text of its own.
    box->selectAll();
    Paste(box, text);
    WaitForLength(box, text.size());
    const double fillMs = double(clock.nsecsElapsed()) / 1e6;
    const double filled = StatusMib("VmRSS");
    const double fillPeak = StatusMib("VmHWM");
    if (box->text() != text) {
        std::fprintf(stderr, "line_edit_bench: the box took %lld of %lld characters\n",
                     static_cast<long long>(box->text().size()),
                     static_cast<long long>(text.size()));
        return 1;
    }
    // The big text leaves the clipboard, so that only the box holds it.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(box, cursor == "start" ? Qt::Key_Home : Qt::Key_End);
    Settle();

    ResetPeak();
    const QString typed = kind == "cyrillic" ? QString::fromUtf8("ж") : QStringLiteral("x");
    std::vector<double> times;
    for (int i = 0; i < edits; ++i) {
        clock.restart();
        if (edit == "key") {
            QTest::sendKeyEvent(QTest::Click, box, kind == "cyrillic" ? Qt::Key_unknown : Qt::Key_X,
                                typed, Qt::NoModifier);
        } else if (edit == "insert") {
            box->insert(typed);
        } else {
            Paste(box, typed);
        }
        WaitForLength(box, text.size() + i + 1);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double editPeak = StatusMib("VmHWM");
    if (box->text().size() != text.size() + edits) {
        std::fprintf(stderr, "line_edit_bench: %d edits made the text %lld characters long\n",
                     edits, static_cast<long long>(box->text().size()));
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "| %s | %s | %.2f MiB | %lld | %s | %s | %.0f | %.1f | %.1f | %.0f | %.0f | %.0f "
        "| %.0f |\n",
        target.c_str(), kind.c_str(), double(text.toUtf8().size()) / (1 << 20),
        static_cast<long long>(text.size()), cursor.c_str(), edit.c_str(), fillMs,
        times[times.size() / 2], times.back(), base, filled, fillPeak, editPeak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 8 && std::string(argv[1]) == "--case") {
        return RunCase(argc, argv);
    }
    if (argc == 3 && std::string(argv[1]) == "--pastes") {
        std::printf(
            "| pastes | RSS before MiB | RSS after MiB | RSS growth MiB | heap before MiB "
            "| heap after MiB | heap growth MiB | undo steps left |\n"
            "|---|---|---|---|---|---|---|---|\n");
        return RunPastes(argc, argv);
    }
    std::vector<qsizetype> sizes;
    for (int i = 1; i < argc; ++i) {
        const double mib = std::strtod(argv[i], nullptr);
        if (!(mib > 0)) {
            std::fprintf(stderr,
                         "usage: %s [MIB...] | --case TARGET KIND BYTES CURSOR EDIT "
                         "EDITS | --pastes COUNT\n",
                         argv[0]);
            return 2;
        }
        sizes.push_back(qsizetype(mib * (1 << 20)));
    }
    if (sizes.empty()) {
        sizes = {1 << 20, 16 << 20};
    }
    QCoreApplication app(argc, argv);
    std::printf(
        "| box | text | UTF-8 | characters | cursor | edit | fill ms | edit ms, median "
        "| edit ms, max | RSS before MiB | RSS filled MiB | peak fill MiB | peak edits "
        "MiB |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    int failures = 0;
    auto run = [&](const QString& target, const QString& kind, qsizetype bytes,
                   const QString& cursor, const QString& edit, int edits) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--case"), target, kind, QString::number(bytes), cursor, edit,
                     QString::number(edits)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            ++failures;
        }
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    };
    const QStringList kinds{QStringLiteral("ascii"), QStringLiteral("cyrillic"),
                            QStringLiteral("mixed")};
    const QStringList cursors{QStringLiteral("end"), QStringLiteral("start")};
    const QStringList editKinds{QStringLiteral("key"), QStringLiteral("insert"),
                                QStringLiteral("paste")};
    for (qsizetype bytes : sizes) {
        for (const QString& kind : kinds) {
            for (const QString& cursor : cursors) {
                for (const QString& edit : editKinds) {
                    run(QStringLiteral("bare"), kind, bytes, cursor, edit,
                        bytes > (4 << 20) ? 5 : 20);
                }
            }
        }
    }
    for (const QString& kind : kinds) {
        for (const QString& cursor : cursors) {
            for (const QString& edit : editKinds) {
                run(QStringLiteral("game"), kind, 0, cursor, edit, 20);
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
