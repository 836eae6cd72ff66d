// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one timer tick through the game window's own handler, with the cheat box holding
// texts of different lengths; runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <limits>
#include <memory>

#include "game_window.h"
#include "offscreen.h"
#include "picture.h"
#include "run_benchmarks.h"

namespace {

window::GameWindow* Window = nullptr;

QTimer* Timer(const char* name) {
    return Window->findChild<QTimer*>(QString::fromLatin1(name));
}

// Fills the cheat box the way a paste does, so the record takes the text as well.
bool FillCheatBox(qsizetype length) {
    auto* box = Window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    if (box == nullptr) {
        return false;
    }
    box->selectAll();
    box->insert(QString(length, QLatin1Char('a')));
    return Window->state().CheatBoxText.size() == static_cast<std::size_t>(length) &&
           box->text().size() == length;
}

// Delivers one tick to a timer exactly as the event loop would, without waiting for it.
void Tick(QTimer* timer, benchmark::State& state) {
    QTimerEvent event(timer->timerId());
    for (auto _ : state) {
        QCoreApplication::sendEvent(timer, &event);
    }
}

// Timer4: the cheat-code watch, every millisecond.
void BM_Timer4Tick(benchmark::State& state) {
    QTimer* timer = Timer("Timer4");
    if (timer == nullptr || !timer->isActive() || !FillCheatBox(state.range(0))) {
        state.SkipWithError("no running Timer4, or the cheat box did not take the text");
        return;
    }
    const std::string budget = Window->state().Budget;
    Tick(timer, state);
    if (Window->state().Budget != budget) {
        state.SkipWithError("a text that is not the code paid out");
    }
    state.SetLabel(std::to_string(state.range(0)) + " characters in Text1");
}
BENCHMARK(BM_Timer4Tick)->Arg(1 << 10)->Arg(32767);

// One typed key and its Backspace in a line edit that holds `length` characters, delivered
// as the event loop would deliver them; the cursor is at the end, where typing goes.
void TypeAndErase(QLineEdit* box, benchmark::State& state) {
    box->setFocus();
    box->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent backRelease(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    const qsizetype before = box->text().size();
    for (auto _ : state) {
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
        QCoreApplication::sendEvent(box, &back);
        QCoreApplication::sendEvent(box, &backRelease);
    }
    if (box->text().size() != before) {
        state.SkipWithError("the keys did not type and erase one character");
    }
}

// The game's cheat box, whose every edit the record takes too.
void BM_KeyInCheatBox(benchmark::State& state) {
    if (!FillCheatBox(state.range(0))) {
        state.SkipWithError("the cheat box did not take the text");
        return;
    }
    TypeAndErase(Window->findChild<QLineEdit*>(QStringLiteral("Text1")), state);
    state.SetLabel(std::to_string(state.range(0)) + " characters in Text1");
}
// One below full, so that the key is taken.
BENCHMARK(BM_KeyInCheatBox)->Arg(1 << 10)->Arg(32766)->Unit(benchmark::kMicrosecond);

// A bare Qt line edit with the same text, for what Qt itself costs.
void BM_KeyInBareLineEdit(benchmark::State& state) {
    QLineEdit box;
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setText(QString(state.range(0), QLatin1Char('a')));
    box.show();
    QCoreApplication::processEvents();
    TypeAndErase(&box, state);
    state.SetLabel(std::to_string(state.range(0)) + " characters");
}
BENCHMARK(BM_KeyInBareLineEdit)
    ->Arg(1 << 10)
    ->Arg(32767)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

// Timer2: the counter refresh, every 10 ms, for comparison.
void BM_Timer2Tick(benchmark::State& state) {
    QTimer* timer = Timer("Timer2");
    if (timer == nullptr || !timer->isActive()) {
        state.SkipWithError("no running Timer2");
        return;
    }
    Tick(timer, state);
}
BENCHMARK(BM_Timer2Tick);

// A trip's start and end, clicked: each click's rule flips both buttons and Timer1, and the
// screen update after it carries the changes over; with the cheat box holding texts of
// different lengths.
void BM_TripStartAndEnd(benchmark::State& state) {
    auto* go = Window->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* leave = Window->findChild<QPushButton*>(QStringLiteral("Command4"));
    if (go == nullptr || leave == nullptr || !go->isEnabled() || !FillCheatBox(state.range(0))) {
        state.SkipWithError(
            "no Command1 to go fishing with, or the cheat box did not take the text");
        return;
    }
    for (auto _ : state) {
        go->click();
        leave->click();
    }
    if (!go->isEnabled() || Timer("Timer1")->isActive()) {
        state.SkipWithError("the trip did not end");
    }
    state.SetLabel(std::to_string(state.range(0)) + " characters in Text1");
}
BENCHMARK(BM_TripStartAndEnd)->Arg(10)->Arg(32767);

// A click on a hidden fish: the rule refuses, and the screen update finds nothing to change,
// with the cheat box holding texts of different lengths.
void BM_UpdateWithNothingChanged(benchmark::State& state) {
    auto* fish = Window->findChild<window::PictureWidget*>(QStringLiteral("label1"));
    if (fish == nullptr || fish->isVisible() || !FillCheatBox(state.range(0))) {
        state.SkipWithError("no hidden label1, or the cheat box did not take the text");
        return;
    }
    const std::int64_t caught = Window->state().Fish;
    for (auto _ : state) {
        emit fish->clicked();
    }
    if (Window->state().Fish != caught) {
        state.SkipWithError("a hidden fish was caught");
    }
    state.SetLabel(std::to_string(state.range(0)) + " characters in Text1");
}
BENCHMARK(BM_UpdateWithNothingChanged)->Arg(10)->Arg(32767);

}  // namespace

int main(int argc, char** argv) {
    test_support::OffscreenApplication app(argc, argv);
    auto window = std::make_unique<window::GameWindow>();
    window->show();
    QCoreApplication::processEvents();
    Window = window.get();

    return bench::RunBenchmarks(argc, argv);
}
