// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the real window off screen: the input's bytes are the choices of a window walk
// (clicks, typing and pastes into the cheat box, keys, timer ticks, message boxes answered
// after steps behind them), and a fresh window plays each input. Aborts, printing the broken
// invariant and the last steps, when the screen stops following the record or a box stays open.
//
// Input: each choice takes one byte, or two, low byte first, when it has more than 256
// outcomes (a point on a wide control); the walk stops where the input ends.
#include <QApplication>
#include <QPixmapCache>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game_window.h"
#include "offscreen.h"
#include "window_walk.h"

namespace {

// Enough for a trip to its end behind a box; each step paints the window, so keep it short.
constexpr int MaxSteps = 400;

class ByteChoices : public test_support::Choices {
  public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    unsigned Pick(unsigned bound) override {
        unsigned value = Next();
        if (bound > 256) {
            value |= Next() << 8;
        }
        return value % bound;
    }
    bool Exhausted() const override { return next_ >= size_; }

  private:
    unsigned Next() { return next_ < size_ ? data_[next_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt takes the arguments it knows out of its own copy, not out of libFuzzer's.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // Never destroyed: at exit Qt's own globals go first, and its devices with them.
    new test_support::OffscreenApplication(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's pixmap cache keeps the name of every pixmap it was given after it has dropped the
    // pixmap: neither QPixmapCache::clear() nor 35 s of idle event loop gave them back. The
    // Fusion style names each button face it caches after the palette, and every window and
    // every message box has palettes of their own, so each input left its faces' names behind,
    // 18 KiB an input without the sanitizers, for good. Nothing is cached now; each face is
    // painted afresh, the same, and the same input over and over keeps the heap flat.
    QPixmapCache::setCacheLimit(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    window::GameWindow gameWindow;
    gameWindow.show();
    if (!QTest::qWaitForWindowExposed(&gameWindow)) {
        std::fprintf(stderr, "fuzz_window: the window never showed\n");
        std::abort();
    }
    ByteChoices choices(data, size);
    test_support::WindowWalk walk(gameWindow, choices);
    if (const std::optional<std::string> failure = walk.Run(MaxSteps)) {
        std::fprintf(stderr, "fuzz_window: %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
