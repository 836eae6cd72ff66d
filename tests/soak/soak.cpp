// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the real game window: random clicks, double clicks, typing and pastes (full boxes
// among them) for a while in real time, every message box answered after a random short delay,
// and the record, the screen, the boxes and the memory checked all along.
//
// Usage: soak [--seconds N] [--seed S] [--cold] [--trace]
//   --seconds N  how long to play after the warm-up (default 20)
//   --seed S     the seed of the player's choices (default: a fresh one, printed at the start);
//                the timers run in real time, so a replay follows the same choices, not the
//                same interleaving.
//   --cold       no burst of message boxes first: Qt's caches fill as slowly as in a real game,
//                and memory is checked only from ColdWarmUpSeconds on
//   --trace      the resident set once a second, to see the caches fill
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cheat.h"
#include "controls.h"
#include "drying.h"
#include "fishing.h"
#include "game_window.h"
#include "layout.h"
#include "live_model.h"
#include "market.h"
#include "offscreen.h"
#include "picture.h"
#include "side_buttons.h"
#include "site_catcher.h"
#include "text.h"

#if defined(__linux__)
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KLEVUNYA_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KLEVUNYA_SOAK_ASAN 1
#endif

namespace {

// Most a box waits for its answer.
constexpr int LongestAnswerMs = 300;
// Memory. Qt's caches are left as the game has them. The one that fills last is Qt's pixmap
// cache (QPixmapCache, 10240 KiB by default): the Fusion style keeps each button face it paints
// under a key that holds the palette's serial number, and every message box brings a palette of
// its own, so each box leaves a face of its OK button (80x21, 6.6 KiB) that is never asked for
// again, until the cache is full and drops its oldest. Measured with --cold (2.8 boxes a
// second): RSS rose by 10 MiB, from 39 to 49.5 MiB offscreen (flat from 420 s) and from 43 to
// 52.5 MiB on X11 (flat from 360 s); the game rose from 39 to 47.5 MB over 2.5 minutes of
// clicking. Cache, not leak: heaptrack finds image data the largest holder at the peak (8.7 MiB
// after 60 s, 13.8 MiB after 240 s, the pictures included), all of it freed at exit, where the
// same 124 KiB of library globals remain after 60 s and after 240 s; LeakSanitizer finds
// nothing unreachable.
//
// So the soak first decodes every picture, as the first sight of each fish does, and opens,
// paints and answers WarmUpBoxes boxes at once, which pushes everything else out of the cache
// (3 s offscreen, 15 s on X11); then it plays WarmUpSeconds more for the glyph and font caches
// and whatever else a first use allocates, and from there on requires every sample of the
// resident set to stay within FlatSlackBytes of the first.
// Boxes in the burst: faces of 6 KiB each, as the cache counts them, fill the default 10240 KiB
// in 1707 boxes; a third more for margin.
constexpr int WarmUpBoxes = 2300;
constexpr double WarmUpSeconds = 8;
// Without the burst the cache is full by 420 s; checked from then on.
constexpr double ColdWarmUpSeconds = 420;
// After the warm-up the samples rose by at most 0.8 MiB (runs of 60 to 120 s, offscreen and
// X11), glibc's heap settling at its own pace; twice that is allowed. A steady leak of 1.5 MiB
// in the CI run's 12 s (130 KiB/s: 45 KiB a message box, or 3 KiB an action) fails it; a run
// of 600 s catches one of 2.6 KiB/s.
[[maybe_unused]] constexpr long long FlatSlackBytes = 3LL << 19;
// One paste in this many fills the whole box over a selected one, as a player may paste a page
// of text: about 6 in a 20 s run. Were the box to keep the undo history of each, 1 MiB apiece,
// the memory check would fail within the CI run. The play starts with two of them, so that
// what a full box takes for good comes within the warm-up: its full-length layout, and the
// undo history's storage at its largest (see CheatBoxUndoBudget), reached when a full box
// replaces a full box behind a few other steps.
constexpr int FullPasteOneIn = 15;
constexpr int MostFullPastes = 6;
// Longer than any text but a full box's: pastes of up to 2000 characters, over the box's text
// when it is no longer, and a few keys.
constexpr qsizetype LongestCountedText = 8192;
// How often the resident set is sampled.
constexpr int SampleMs = 250;
// Beyond the planned run, how long the boxes may take to be answered and the loops to unwind.
constexpr int SettleMs = 60'000;

std::uint64_t seed = 0;

// Every text an operation of the rules can end with.
constexpr std::string_view Messages[] = {
    game::OutOfWormsMessage,    game::NoMoneyForWormsMessage, game::TooManyWormsMessage,
    game::NoFishToSellMessage,  game::NoMoneyForSaltMessage,  game::NoVoblaToSellMessage,
    game::AlreadyDryingMessage, game::NoSaltOrFishMessage,
};

[[noreturn]] void Fail(const std::string& what) {
    std::printf("soak: FAILED (seed %" PRIu64 "): %s\n", seed, what.c_str());
    std::fflush(stdout);
    std::_Exit(1);
}

// Resident set size in bytes, or -1 where /proc is not there to ask.
long long ResidentBytes() {
#if defined(__linux__)
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    long long size = 0;
    long long resident = -1;
    if (std::fscanf(statm, "%lld %lld", &size, &resident) != 2) {
        resident = -1;
    }
    std::fclose(statm);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
#else
    return -1;
#endif
}

class Soak : public QObject {
  public:
    Soak(window::GameWindow& window, double seconds, std::uint64_t choiceSeed, bool cold,
         bool trace)
        : window_(window),
          seconds_(seconds),
          trace_(trace),
          burstLeft_(cold ? 0 : WarmUpBoxes),
          warmUpSeconds_(cold ? ColdWarmUpSeconds : WarmUpSeconds),
          random_(choiceSeed),
          model_(window, [](const std::string& what) { Fail(what); }) {
        for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->objectName().isEmpty()) {
                controls_.push_back(widget);
            }
        }
        box_ = model_.screen().box();
        const std::vector<QWidget*>& pictures = model_.screen().pictures();
        catchable_.assign(pictures.begin(), pictures.begin() + game::CatchableCount);
        auto* site = test_support::FindControl<QPushButton>(window, "Command8");
        extra_ = test_support::FindControl<QPushButton>(window, "Command13");
        if (site == nullptr || extra_ == nullptr) {
            Fail("no control Command8 or Command13");
        }
        connect(site, &QPushButton::clicked, this, [this] { ++siteClicks_; });
        connect(extra_, &QPushButton::clicked, this, [this] { ++extraClicks_; });

        driver_.setSingleShot(true);
        connect(&driver_, &QTimer::timeout, this, [this] { Act(); });
        answerer_.setInterval(1);
        connect(&answerer_, &QTimer::timeout, this, [this] { Answer(); });
        sampler_.setInterval(SampleMs);
        connect(&sampler_, &QTimer::timeout, this, [this] { Sample(); });
    }

    void Start() {
        std::printf("soak: seed %" PRIu64
                    ", %d boxes, then %.0f s (replay the choices with "
                    "--seed %" PRIu64 ")\n",
                    seed, burstLeft_, seconds_, seed);
        std::fflush(stdout);
        if (burstLeft_ > 0) {
            // Every picture decoded, as the first sight of each fish does in play; the files
            // go into the pixmap cache on the way, and the burst pushes them out again.
            for (const window::PictureWidget* picture :
                 window_.findChildren<window::PictureWidget*>()) {
                picture->pixmap();
            }
        }
        clock_.start();
        driver_.start(0);
        answerer_.start();
        sampler_.start();
        if (burstLeft_ == 0) {
            StartPlay();
        }
    }

    int Finish(int sites) {
        model_.Check("at the end");
        // Every box is answered and gone, not merely hidden.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(top) != nullptr) {
                Fail("a message box is left at the end: \"" +
                     static_cast<QMessageBox*>(top)->text().toStdString() + "\"");
            }
        }
        // Each message the model counted came in one box, and nothing else did.
        std::map<std::string, std::int64_t> expected;
        for (const auto& [key, count] : model_.coverage()) {
            for (std::string_view message : Messages) {
                const std::string suffix = ": " + std::string(message);
                if (key.size() > suffix.size() &&
                    key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
                    expected[std::string(message)] += count;
                }
            }
        }
        if (extraClicks_ > 0) {
            expected[std::string(window::NotAvailableMessage)] += extraClicks_;
        }
        std::map<std::string, std::int64_t> seen;
        for (const std::string& text : answered_) {
            ++seen[text];
        }
        if (seen != expected) {
            std::string what = "boxes answered differ from the messages counted:";
            for (const auto& [text, count] : expected) {
                what += "\n  expected " + std::to_string(count) + " x \"" + text + "\"";
            }
            for (const auto& [text, count] : seen) {
                what += "\n  answered " + std::to_string(count) + " x \"" + text + "\"";
            }
            Fail(what);
        }
        if (sites != siteClicks_) {
            Fail(std::to_string(siteClicks_) + " clicks on Command8 opened the site " +
                 std::to_string(sites) + " times");
        }

        std::string rss = "RSS not checked (no /proc)";
#if defined(KLEVUNYA_SOAK_ASAN)
        rss = "RSS not checked under AddressSanitizer";
#else
        if (ResidentBytes() > 0 && rssSamples_ == 0) {
            rss = "RSS not checked: the run ended within its " +
                  std::to_string(static_cast<int>(warmUpSeconds_)) + " s warm-up";
        } else if (rssSamples_ > 0) {
            rss = "RSS " + Mib(rssFirst_) + " -> " + Mib(rssLast_) + " MiB (" + Mib(rssLowest_) +
                  " to " + Mib(rssHighest_) + ") from " + Seconds(rssFirstAt_) + " to " +
                  Seconds(rssLastAt_) + " s";
            if (rssHighest_ > rssFirst_ + FlatSlackBytes) {
                Fail("memory grew from " + Mib(rssFirst_) + " MiB at " + Seconds(rssFirstAt_) +
                     " s to " + Mib(rssHighest_) + " MiB at " + Seconds(rssHighestAt_) + " s");
            }
        }
#endif
        auto count = [&](const char* key) {
            const auto found = model_.coverage().find(key);
            return found == model_.coverage().end() ? std::int64_t{0} : found->second;
        };
        std::printf("soak: passed, seed %" PRIu64
                    ", %.1f s: %lld actions, %lld operations, %lld fish "
                    "caught, %lld cheats, %lld times out of worms, %zu boxes answered (%d while "
                    "another was open), %s\n",
                    seed, static_cast<double>(clock_.elapsed() - playStart_) / 1000.0, actions_,
                    static_cast<long long>(model_.operations()),
                    static_cast<long long>(count("CatchFish: caught")),
                    static_cast<long long>(count("CheckCheatCode: paid")),
                    static_cast<long long>(count(OutOfWormsKey().c_str())), answered_.size(),
                    stacked_, rss.c_str());
        return 0;
    }

  private:
    static std::string Mib(long long bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1 << 20));
        return text;
    }
    // Seconds of play, from milliseconds on the clock.
    std::string Seconds(qint64 at) const {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(at - playStart_) / 1000.0);
        return text;
    }

    // The play proper, once the burst of boxes is over.
    void StartPlay() {
        playing_ = true;
        playStart_ = clock_.elapsed();
        if (playStart_ > 0) {
            std::printf("soak: %d boxes answered in %.1f s\n", WarmUpBoxes,
                        static_cast<double>(playStart_) / 1000.0);
            std::fflush(stdout);
        }
        QTimer::singleShot(static_cast<int>(seconds_ * 1000) + SettleMs, this, [this] {
            Fail("still not settled " + std::to_string(SettleMs / 1000) +
                 " s after the planned end; " + std::to_string(VisibleBoxes()) + " boxes open\n" +
                 model_.Recent());
        });
    }

    // One sample of the resident set; from the end of the warm-up on, each counts.
    void Sample() {
        const long long rss = ResidentBytes();
        const qint64 now = clock_.elapsed();
        if (trace_ && now - lastTrace_ >= 1000) {
            lastTrace_ = now;
            std::string heap;
#if defined(__GLIBC__)
            // The heap in use beside the resident set: a leak grows both, while pages that
            // glibc keeps for later grow only the second.
            const struct mallinfo2 info = mallinfo2();
            heap = ", heap in use " + Mib(static_cast<long long>(info.uordblks + info.hblkhd)) +
                   " MiB";
#endif
            std::printf("soak: %s, %.1f s: RSS %s MiB%s\n", playing_ ? "playing" : "burst",
                        static_cast<double>(now - (playing_ ? playStart_ : 0)) / 1000.0,
                        Mib(rss).c_str(), heap.c_str());
            std::fflush(stdout);
        }
        if (rss < 0 || !playing_ || stopping_ ||
            static_cast<double>(now - playStart_) < warmUpSeconds_ * 1000) {
            return;
        }
        // While the box holds a long text its layout takes 2.7 MiB more, given back once the
        // text is short again; so only samples with a short text count, which is all of them
        // but after a full box, and what a long text leaves behind shows in them.
        if (box_->text().size() > LongestCountedText) {
            return;
        }
        if (rssSamples_++ == 0) {
            rssFirst_ = rssLowest_ = rssHighest_ = rss;
            rssFirstAt_ = rssHighestAt_ = now;
        }
        if (rss > rssHighest_) {
            rssHighest_ = rss;
            rssHighestAt_ = now;
        }
        rssLowest_ = std::min(rssLowest_, rss);
        rssLast_ = rss;
        rssLastAt_ = now;
    }

    static std::string OutOfWormsKey() {
        return "FishingTick: " + std::string(game::OutOfWormsMessage);
    }

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(double p) {
        return std::bernoulli_distribution(p)(random_);
    }

    int VisibleBoxes() const {
        int boxes = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) {
                ++boxes;
            }
        }
        return boxes;
    }

    // A point of the control's rectangle that lies in the window.
    QPoint PointIn(const QWidget* control) {
        const QRect area = control->geometry().intersected(window_.rect());
        if (area.isEmpty()) {
            return window_.rect().center();
        }
        return {Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom())};
    }

    QWidget* PickControl() {
        // A shown fish draws the player's eye.
        if (Chance(0.4)) {
            for (QWidget* fish : catchable_) {
                if (!fish->isHidden()) {
                    return fish;
                }
            }
        }
        // To see boxes pile up, ask for the extra actions just as the worms run out.
        const game::GameState& s = window_.state();
        if (s.FishingOn && s.Worms <= 1 && Chance(0.3)) {
            return extra_;
        }
        for (;;) {
            QWidget* control =
                controls_[static_cast<std::size_t>(Uniform(0, int(controls_.size()) - 1))];
            // A player who bought worms or left the pond at every turn would never run out of
            // worms; this one mostly stays until they are gone.
            const QString name = control->objectName();
            const double keep = name == QLatin1String("Command2")                  ? 0.1
                                : name == QLatin1String("Command4") && s.Worms > 0 ? 0.15
                                                                                   : 1.0;
            if (Chance(keep)) {
                return control;
            }
        }
    }

    void Click(QWidget* control, bool twice) {
        const QPoint at = PointIn(control);
        if (twice) {
            QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        }
    }

    QString RandomText(int length) {
        static const QString pool = QString::fromUtf8(
            "abcdefghijklmnopqrstuvwxyz0123456789 ABCXYZ.,!?-_"
            "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЧЯ\u200E\u202E\u00A0\u0301\uFF55");
        QString text;
        for (int i = 0; i < length; ++i) {
            text += pool.at(Uniform(0, int(pool.size()) - 1));
        }
        if (Chance(0.1)) {
            text += QChar(0);
        }
        return text;
    }

    QString Code() const {
        return window::ToQString(game::CheatCode);
    }

    // Keys through the window system, to whatever has the focus, as long as no box blocks it.
    void Key(Qt::Key key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window_.windowHandle(), key, text, modifiers);
    }

    void TypeText(const QString& text) {
        for (char32_t point : text.toUcs4()) {
            const bool ascii = point > 0x20 && point < 0x7f;
            Key(ascii ? QTest::asciiToKey(static_cast<char>(point)) : Qt::Key_unknown,
                QString::fromUcs4(&point, 1));
        }
    }

    void EditingKey() {
        struct Edit {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Edit edits[] = {
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
        };
        const Edit& edit = edits[Uniform(0, int(std::size(edits)) - 1)];
        const QString text = edit.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        Key(edit.key, text, edit.modifiers);
    }

    // Into the box: a click on it first, and a long text is selected to be replaced.
    void FocusBox() {
        Click(box_, false);
        if (box_->text().size() > 2000 || Chance(0.4)) {
            Key(Qt::Key_A, {}, Qt::ControlModifier);
        }
    }

    // As many characters as the box takes, over all of it.
    void PasteFullBox() {
        Key(Qt::Key_A, {}, Qt::ControlModifier);
        QApplication::clipboard()->setText(RandomText(window::CheatBoxMaxLength));
        Key(Qt::Key_V, {}, Qt::ControlModifier);
    }

    void Act() {
        if (burstLeft_ > 0) {
            // Each click opens a box, answered at once, and returns when it is gone.
            --burstLeft_;
            bursting_ = true;
            Click(extra_, false);
            bursting_ = false;
            model_.Check("after a box of the burst");
            if (burstLeft_ == 0) {
                StartPlay();
            }
            driver_.start(0);
            return;
        }
        const double elapsed = static_cast<double>(clock_.elapsed() - playStart_) / 1000.0;
        if (elapsed >= seconds_) {
            stopping_ = true;
            return;
        }
        if (actions_++ == 0) {
            FocusBox();
            PasteFullBox();
            Key(Qt::Key_Backspace);
            TypeText(RandomText(1));
            PasteFullBox();
            model_.Check("after the first full boxes");
            driver_.start(0);
            return;
        }
        const int roll = Uniform(0, 99);
        if (roll < 45) {
            Click(PickControl(), false);
        } else if (roll < 55) {
            Click(PickControl(), true);
        } else if (roll < 70) {
            FocusBox();
            if (Chance(0.15)) {
                TypeText(Code());
            } else {
                const int keys = Uniform(1, 12);
                for (int i = 0; i < keys; ++i) {
                    if (Chance(0.8)) {
                        TypeText(RandomText(1));
                    } else {
                        EditingKey();
                    }
                }
            }
        } else if (roll < 78) {
            FocusBox();
            if (Uniform(1, FullPasteOneIn) == 1) {
                for (int i = Uniform(1, MostFullPastes); i > 0; --i) {
                    PasteFullBox();
                }
            } else {
                const int kind = Uniform(0, 3);
                const QString text = kind == 0   ? Code()
                                     : kind == 1 ? Code() + RandomText(Uniform(1, 3))
                                     : kind == 2 ? RandomText(Uniform(0, 40))
                                                 : RandomText(Uniform(500, 2000));
                QApplication::clipboard()->setText(text);
                Key(Qt::Key_V, {}, Qt::ControlModifier);
            }
        } else if (roll < 88) {
            EditingKey();
        }
        model_.Check("after an action");
        driver_.start(Uniform(0, 25));
    }

    void Answer() {
        // Every open box belongs to the shown window.
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            ++open;
            if (box->parentWidget() != &window_ || !window_.isVisible() || !box->isModal()) {
                Fail("a message box \"" + box->text().toStdString() +
                     "\" without its shown window, or not modal");
            }
        }
        if (open > 1 && open > stackDepth_) {
            ++stacked_;
        }
        stackDepth_ = open;

        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            if (box != waitingFor_) {
                waitingFor_ = box;
                answerAt_ = clock_.elapsed() + (bursting_ ? 0 : Uniform(0, LongestAnswerMs));
            }
            if (clock_.elapsed() < answerAt_) {
                return;
            }
            if (bursting_) {
                // Only a box that is painted leaves its face in the cache, and a display
                // server shows a box some time after it is opened.
                if (box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) {
                    return;
                }
                box->repaint();
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok == nullptr || box->buttons().size() != 1) {
                Fail("a message box without its one OK button: \"" + box->text().toStdString() +
                     "\"");
            }
            answered_.push_back(box->text().toStdString());
            waitingFor_ = nullptr;
            // Sent to the box's widgets, not through the window system: that path would run
            // the event loop inside this handler, and a box opened there would find this timer
            // still busy and wait for an answer forever.
            if (Chance(0.5)) {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
            if (box == QApplication::activeModalWidget() && box->isVisible()) {
                Fail("the box \"" + box->text().toStdString() + "\" stayed after its answer");
            }
            return;
        }
        // The end: the player has stopped, no box is open and every nested loop has unwound.
        if (stopping_ && open == 0 && QThread::currentThread()->loopLevel() == 1) {
            answerer_.stop();
            QCoreApplication::exit(0);
        }
    }

    window::GameWindow& window_;
    double seconds_;
    bool trace_;
    int burstLeft_;
    double warmUpSeconds_;
    bool bursting_ = false;
    bool playing_ = false;
    qint64 playStart_ = 0;
    qint64 lastTrace_ = -1000;
    QPushButton* extra_ = nullptr;
    std::mt19937_64 random_;
    soak::LiveModel model_;
    std::vector<QWidget*> controls_;
    std::vector<QWidget*> catchable_;
    QLineEdit* box_ = nullptr;
    QTimer driver_;
    QTimer answerer_;
    QTimer sampler_;
    QElapsedTimer clock_;
    bool stopping_ = false;
    long long actions_ = 0;
    long long rssSamples_ = 0;
    long long rssFirst_ = 0;
    long long rssLast_ = 0;
    long long rssLowest_ = 0;
    long long rssHighest_ = 0;
    qint64 rssFirstAt_ = 0;
    qint64 rssLastAt_ = 0;
    qint64 rssHighestAt_ = 0;
    std::vector<std::string> answered_;
    QMessageBox* waitingFor_ = nullptr;
    qint64 answerAt_ = 0;
    int stackDepth_ = 0;
    int stacked_ = 0;
    int siteClicks_ = 0;
    int extraClicks_ = 0;
};

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--seconds N] [--seed S] [--cold] [--trace]\n", program);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    bool seeded = false;
    bool cold = false;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--cold") {
            cold = true;
        } else if (arg == "--trace") {
            trace = true;
        } else if ((arg == "--seconds" || arg == "--seed") && i + 1 < argc) {
            char* end = nullptr;
            if (arg == "--seconds") {
                seconds = std::strtod(argv[++i], &end);
                if (*end != '\0' || !(seconds > 0)) {
                    Usage(argv[0]);
                }
            } else {
                seed = std::strtoull(argv[++i], &end, 0);
                if (*end != '\0') {
                    Usage(argv[0]);
                }
                seeded = true;
            }
        } else {
            Usage(argv[0]);
        }
    }
    if (!seeded) {
        seed = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    }
    test_support::OffscreenApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    test_support::SiteCatcher sites;

    window::GameWindow gameWindow;
    Soak soak(gameWindow, seconds, seed, cold, trace);
    gameWindow.show();
    if (!QTest::qWaitForWindowExposed(&gameWindow)) {
        Fail("the window never showed");
    }
    test_support::WidenToEveryControl(gameWindow);
    soak.Start();
    const int code = QApplication::exec();
    if (code != 0) {
        Fail("the event loop ended with " + std::to_string(code));
    }
    return soak.Finish(sites.opened());
}
