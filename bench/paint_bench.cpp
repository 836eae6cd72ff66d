// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paint work of the game window on the offscreen platform: opening it, the first and later
// shows of the fish, a refresh of the worm counter and the repaint of the fishing button.
// Each case also reports the threads the process runs once it is done.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "game_window.h"
#include "run_benchmarks.h"
#include "layout.h"
#include "offscreen.h"

namespace {

// Counts paint events per control name.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts[object->objectName().toStdString()];
        }
        return false;
    }
    std::map<std::string, long> counts;
};

PaintCounter* Paints = nullptr;

// Threads of this process; -1 where /proc is missing.
double ThreadCount() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists()) {
        return -1;
    }
    return static_cast<double>(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs the event loop for `ms` milliseconds, as the idle game would.
void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Paints what is due now, as the next turn of the event loop would: a child that is shown
// first posts itself an update, which then posts the window its repaint.
void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Shows a window and returns once its first frame is painted, the reef photograph included.
void ShowAndPaint(QWidget* window) {
    const long before = Paints->counts["Image1"];
    window->show();
    while (Paints->counts["Image1"] == before) {
        QCoreApplication::processEvents();
    }
}

// A window as the game opens it, with nothing decoded before.
std::unique_ptr<window::GameWindow> FreshWindow() {
    QPixmapCache::clear();
    auto window = std::make_unique<window::GameWindow>();
    ShowAndPaint(window.get());
    return window;
}

// Shows and hides each fish in turn, painting each change.
void ShowEachFish(QWidget* window) {
    const long before = Paints->counts["label1"];
    for (const window::PictureRow& row : window::FishPictures) {
        QWidget* fish = window->findChild<QWidget*>(Name(row.name));
        fish->show();
        Flush();
        fish->hide();
        Flush();
    }
    if (Paints->counts["label1"] == before) {
        std::fprintf(stderr, "paint_bench: the fish were not painted\n");
        std::exit(1);
    }
}

// From nothing decoded to the first frame painted.
void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        QPixmapCache::clear();
        window::GameWindow window;
        ShowAndPaint(&window);
    }
    state.counters["threads"] = ThreadCount();
}
BENCHMARK(BM_OpenWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

// Each of the ten fish shown and hidden once, as a trip does, in a window that has been idle
// for `range(0)` ms since it opened: what the first show of each fish costs its tick.
void BM_FirstShowOfEachFish(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = FreshWindow();
        RunEventLoop(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ShowEachFish(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " ms idle after opening");
    state.counters["threads"] = ThreadCount();
}
// A fresh window for every iteration: a fixed count keeps the run short.
BENCHMARK(BM_FirstShowOfEachFish)->Arg(0)->Arg(250)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same shows once every fish has been shown before: the painting alone.
void BM_LaterShowOfEachFish(benchmark::State& state) {
    auto window = FreshWindow();
    RunEventLoop(50);
    for (auto _ : state) {
        ShowEachFish(window.get());
    }
    state.counters["threads"] = ThreadCount();
}
BENCHMARK(BM_LaterShowOfEachFish)->Unit(benchmark::kMillisecond);

// A new worm count on screen, as every fishing tick brings; counts the paints it causes.
void BM_WormCounterRefresh(benchmark::State& state) {
    auto window = FreshWindow();
    RunEventLoop(50);
    auto* counter = window->findChild<QLabel*>(QStringLiteral("Label7"));
    const QString texts[2] = {QStringLiteral("49"), QStringLiteral("48")};
    Paints->counts.clear();
    long refreshes = 0;
    for (auto _ : state) {
        counter->setText(texts[refreshes++ % 2]);
        Flush();
    }
    const double n = static_cast<double>(refreshes);
    state.counters["Label7_paints"] = static_cast<double>(Paints->counts["Label7"]) / n;
    state.counters["Command1_paints"] = static_cast<double>(Paints->counts["Command1"]) / n;
    state.counters["threads"] = ThreadCount();
}
BENCHMARK(BM_WormCounterRefresh)->Unit(benchmark::kMicrosecond);

// The fishing button painted whole, `range(0)` = 1 with the focus, as it opens, 0 disabled,
// as it is during a trip.
void BM_FishingButtonRepaint(benchmark::State& state) {
    auto window = FreshWindow();
    RunEventLoop(50);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    button->setEnabled(state.range(0) == 1);
    Flush();
    for (auto _ : state) {
        button->repaint();
    }
    state.SetLabel(state.range(0) == 1 ? "enabled, focused" : "disabled");
    state.counters["threads"] = ThreadCount();
}
BENCHMARK(BM_FishingButtonRepaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    test_support::OffscreenApplication application(argc, argv);
    PaintCounter counter;
    Paints = &counter;
    application.app().installEventFilter(&counter);

    return bench::RunBenchmarks(argc, argv);
}
