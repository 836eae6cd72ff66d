// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Instrumented runs of the game window, or of the floor window beside it: time to the first
// frame, paint events while idle and per fishing tick, and the time a 50-worm trip takes.
//
// Prints one "key value" line per result on standard output. The launch time is taken from
// KLEVUNYA_BENCH_T0 (nanoseconds since the epoch, as `date +%s%N` prints it) when set.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "floor_window.h"
#include "game_window.h"
#include "layout.h"
#include "look.h"

namespace {

struct Options {
    bool floor = false;        // measure the floor window instead of the game's
    bool startupOnly = false;  // quit after the first frame
    int settleMs = 1000;       // wait after the first frame before counting idle paints
    int idleMs = 10000;        // length of the idle count
    int tripTicks = -1;        // -1: the whole trip; n > 0: leave after n ticks
};

void Usage() {
    std::fprintf(stderr,
                 "usage: bench_harness [--floor] [--startup-only] [--settle MS] [--idle MS]"
                 " [--ticks N]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> int {
            if (i + 1 >= argc) {
                Usage();
            }
            return std::atoi(argv[++i]);
        };
        if (arg == "--floor") {
            o.floor = true;
        } else if (arg == "--startup-only") {
            o.startupOnly = true;
        } else if (arg == "--settle") {
            o.settleMs = value();
        } else if (arg == "--idle") {
            o.idleMs = value();
        } else if (arg == "--ticks") {
            o.tripTicks = value();
        } else {
            Usage();
        }
    }
    return o;
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Print(const char* key, const QString& value) {
    std::printf("%s %s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

void Print(const char* key, double value) {
    std::printf("%s %.6g\n", key, value);
    std::fflush(stdout);
}

// One paint event on a widget of the measured window, in window coordinates.
struct Paint {
    QString widget;
    QRegion region;
};

// Paint events that followed one fishing tick, with what that tick changed on screen.
struct TickRecord {
    QRegion allowed;  // pictures that appeared or vanished, and the worm counter
    QStringList changed;
    std::vector<Paint> paints;
};

class Probe : public QObject {
  public:
    Probe(const Options& options, QWidget* window, std::int64_t launchNs)
        : options_(options), window_(window), launchNs_(launchNs) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Timer && object == fishingTimer_) {
            OnFishingTimerEvent();
        } else if (event->type() == QEvent::Paint && object->isWidgetType()) {
            OnPaint(static_cast<QWidget*>(object), static_cast<QPaintEvent*>(event));
        } else if (event->type() == QEvent::Show && object->isWidgetType()) {
            if (auto* dialog = qobject_cast<QDialog*>(object)) {
                OnDialog(dialog);
            }
        }
        return false;
    }

  private:
    void OnPaint(QWidget* widget, QPaintEvent* event) {
        if (widget != window_ && !window_->isAncestorOf(widget)) {
            return;
        }
        if (!firstPaintSeen_) {
            firstPaintSeen_ = true;
            Print("first_paint_ms", (NowNs() - launchNs_) / 1e6);
            // The backing store paints every widget of the frame in one go; the next turn of
            // the event loop comes once the whole frame is drawn and flushed.
            QTimer::singleShot(0, this, [this] { OnFirstFrame(); });
        }
        const QPoint offset = widget->mapTo(window_, QPoint(0, 0));
        Paint paint{widget->objectName(), event->region().translated(offset)};
        if (paint.widget.isEmpty()) {
            paint.widget = QString::fromLatin1(widget->metaObject()->className());
        }
        ++paintCount_;
        if (idleCounting_) {
            ++idlePaints_[paint.widget];
        }
        if (current_ != nullptr) {
            current_->paints.push_back(std::move(paint));
        } else if (tripStarted_) {
            ++clickPaints_;
        }
    }

    void OnFirstFrame() {
        Print("first_frame_ms", (NowNs() - launchNs_) / 1e6);
        if (options_.startupOnly) {
            QApplication::quit();
            return;
        }
        QTimer::singleShot(options_.settleMs, this, [this] { StartIdle(); });
    }

    void StartIdle() {
        idleCounting_ = true;
        QTimer::singleShot(options_.idleMs, this, [this] { EndIdle(); });
    }

    void EndIdle() {
        idleCounting_ = false;
        int total = 0;
        QStringList parts;
        for (const auto& [name, count] : idlePaints_) {
            total += count;
            parts << QStringLiteral("%1:%2").arg(name).arg(count);
        }
        Print("idle_ms", options_.idleMs);
        Print("idle_paints", total);
        Print("idle_painted", parts.isEmpty() ? QStringLiteral("-") : parts.join(','));
        if (options_.floor || options_.tripTicks == 0) {
            QApplication::quit();
            return;
        }
        StartTrip();
    }

    QWidget* Find(const char* name) const {
        QWidget* w = window_->findChild<QWidget*>(QString::fromLatin1(name));
        if (w == nullptr) {
            std::fprintf(stderr, "bench_harness: the window has no %s\n", name);
            std::exit(1);
        }
        return w;
    }

    std::vector<bool> Visibility() const {
        std::vector<bool> shown;
        for (QWidget* p : pictures_) {
            shown.push_back(p->isVisibleTo(window_));
        }
        return shown;
    }

    void StartTrip() {
        for (const window::PictureRow& row : window::FishPictures) {
            pictures_.push_back(Find(std::string(row.name).c_str()));
        }
        wormCounter_ = Find("Label7");
        auto* go = qobject_cast<QAbstractButton*>(Find("Command1"));
        auto* fishingTimer = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
        fishingTimer_ = fishingTimer;
        if (go == nullptr || fishingTimer == nullptr) {
            std::fprintf(stderr, "bench_harness: no Command1 button or Timer1 timer\n");
            std::exit(1);
        }
        // Connected after the window's own handler, so this runs once the tick is on screen.
        connect(fishingTimer, &QTimer::timeout, this, [this] { OnTick(); });
        shown_ = Visibility();
        tripStarted_ = true;
        tripClock_.start();
        go->click();
    }

    // Starts the record of the tick just handled, closing the one before.
    void BeginTick() {
        const std::vector<bool> now = Visibility();
        auto record = std::make_unique<TickRecord>();
        record->allowed = QRegion(wormCounter_->geometry());
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != shown_[i]) {
                record->allowed += pictures_[i]->geometry();
                record->changed << pictures_[i]->objectName() + (now[i] ? "+" : "-");
            }
        }
        shown_ = now;
        ticks_.push_back(std::move(record));
        current_ = ticks_.back().get();
    }

    void OnTick() {
        if (messageSeen_) {
            // The last tick: its handler has returned from the message box.
            return;
        }
        BeginTick();
        if (options_.tripTicks > 0 && static_cast<int>(ticks_.size()) >= options_.tripTicks) {
            QTimer::singleShot(100, this, [this] {
                current_ = nullptr;
                qobject_cast<QAbstractButton*>(Find("Command4"))->click();
                Finish();
            });
        }
    }

    // The timer's event as it arrives, before any handler runs: the 51st after the click,
    // after fifty that each take a worm, is the tick that finds none; its box takes a while
    // longer to show, the longer the slower the window system.
    void OnFishingTimerEvent() {
        constexpr int LastTick = 51;
        if (++fishingTimerEvents_ == LastTick) {
            Print("last_tick_s", static_cast<double>(tripClock_.nsecsElapsed()) / 1e9);
        }
    }

    void OnDialog(QDialog* dialog) {
        if (!tripStarted_ || messageSeen_) {
            std::fprintf(stderr, "bench_harness: unexpected message box\n");
            std::exit(1);
        }
        messageSeen_ = true;
        Print("trip_end_s", static_cast<double>(tripClock_.nsecsElapsed()) / 1e9);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            Print("message", box->text());
        }
        // The tick that ran out of worms shows the box from inside its handler.
        BeginTick();
        // Give the nested loop time to paint the vanished picture, then answer as a player.
        QTimer::singleShot(200, dialog, [this, dialog] {
            current_ = nullptr;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QAbstractButton* ok = box != nullptr ? box->button(QMessageBox::Ok) : nullptr;
            if (ok != nullptr) {
                ok->click();
            } else {
                dialog->accept();
            }
            QTimer::singleShot(0, this, [this] { Finish(); });
        });
    }

    void Finish() {
        std::vector<int> counts;
        int strayTicks = 0;
        QString firstStray;
        std::map<QString, int> painted;
        for (std::size_t t = 0; t < ticks_.size(); ++t) {
            const TickRecord& tick = *ticks_[t];
            counts.push_back(static_cast<int>(tick.paints.size()));
            bool stray = false;
            for (const Paint& paint : tick.paints) {
                ++painted[paint.widget];
                const QRegion outside = paint.region.subtracted(tick.allowed);
                if (!outside.isEmpty()) {
                    stray = true;
                    if (firstStray.isEmpty()) {
                        firstStray = QStringLiteral("tick %1 (%2): %3 painted %4 outside")
                                         .arg(t + 1)
                                         .arg(tick.changed.join(' '))
                                         .arg(paint.widget)
                                         .arg(Describe(outside.boundingRect()));
                    }
                }
            }
            strayTicks += stray;
        }
        std::vector<int> sorted = counts;
        std::sort(sorted.begin(), sorted.end());
        Print("ticks", static_cast<double>(ticks_.size()));
        Print("click_paints", clickPaints_);
        if (!sorted.empty()) {
            Print("tick_paints_median", sorted[sorted.size() / 2]);
            Print("tick_paints_max", sorted.back());
        }
        QStringList parts;
        for (const auto& [name, count] : painted) {
            parts << QStringLiteral("%1:%2").arg(name).arg(count);
        }
        Print("tick_painted", parts.isEmpty() ? QStringLiteral("-") : parts.join(','));
        Print("stray_ticks", strayTicks);
        Print("first_stray", firstStray.isEmpty() ? QStringLiteral("-") : firstStray);
        QApplication::quit();
    }

    Options options_;
    QWidget* window_;
    std::int64_t launchNs_;
    bool firstPaintSeen_ = false;
    bool idleCounting_ = false;
    bool tripStarted_ = false;
    bool messageSeen_ = false;
    long paintCount_ = 0;
    int clickPaints_ = 0;
    std::map<QString, int> idlePaints_;
    std::vector<QWidget*> pictures_;
    QWidget* wormCounter_ = nullptr;
    std::vector<bool> shown_;
    std::vector<std::unique_ptr<TickRecord>> ticks_;
    TickRecord* current_ = nullptr;
    QElapsedTimer tripClock_;
    QTimer* fishingTimer_ = nullptr;
    int fishingTimerEvents_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* t0 = std::getenv("KLEVUNYA_BENCH_T0");
    const std::int64_t launchNs = t0 != nullptr ? std::strtoll(t0, nullptr, 10) : NowNs();
    const Options options = ParseOptions(argc, argv);

    QApplication app(argc, argv);
    std::unique_ptr<QWidget> measured;
    if (options.floor) {
        measured = std::make_unique<floorwin::FloorWindow>();
    } else {
        // As the game's entry does it.
        window::SetUpApplication(app);
        measured = std::make_unique<window::GameWindow>();
    }
    Probe probe(options, measured.get(), launchNs);
    app.installEventFilter(&probe);
    measured->show();
    return app.exec();
}
