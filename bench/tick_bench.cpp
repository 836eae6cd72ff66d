// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one timer tick through the game window's own handler, with the cheat box holding
// texts of different lengths; runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <memory>

#include "game_window.h"
#include "look.h"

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
BENCHMARK(BM_Timer4Tick)->Arg(1 << 10)->Arg(1 << 20);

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    window::SetUpApplication(app);
    auto window = std::make_unique<window::GameWindow>();
    window->show();
    QCoreApplication::processEvents();
    Window = window.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
