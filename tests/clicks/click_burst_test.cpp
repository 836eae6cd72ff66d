// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fast real X clicks on the market buttons: every press and release is one deal, for double
// and triple clicks and for a long burst 1 ms apart. The clicks come from xdotool through the
// X server's XTEST extension, so they pass through the server, Qt's X11 plugin and Qt's
// double-click handling before they reach the button.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "cheat.h"
#include "layout.h"
#include "window_fixture.h"

namespace {

using window_test::Fire;

// What reached a button from the window system.
class MouseCounter : public QObject {
  public:
    int presses = 0;
    int doubleClicks = 0;
    int releases = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                ++presses;
                break;
            case QEvent::MouseButtonDblClick:
                ++doubleClicks;
                break;
            case QEvent::MouseButtonRelease:
                ++releases;
                break;
            default:
                break;
        }
        return false;
    }
};

struct BurstCase {
    const char* name;
    const char* button;       // Command2 buys worms, Command3 sells fish
    std::vector<int> groups;  // clicks 1 ms apart, the groups a double-click interval apart
};

void PrintTo(const BurstCase& c, std::ostream* os) {
    *os << c.name;
}

int Total(const std::vector<int>& groups) {
    int total = 0;
    for (int n : groups) {
        total += n;
    }
    return total;
}

class ClickBurstTest : public window_test::WindowTest,
                       public ::testing::WithParamInterface<BurstCase> {
  protected:
    double Budget() const { return game::ToNumber(s().Budget, s().DecimalSeparator); }

    // Enters the cheat code into the cheat box until the money pays for `dollars`.
    void AffordAtLeast(double dollars) {
        auto* box = window_test::Find<QLineEdit>(w(), "Text1");
        while (Budget() < dollars) {
            const double before = Budget();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box,
                             QString::fromUtf8(game::CheatCode.data(),
                                               static_cast<qsizetype>(game::CheatCode.size())));
            Fire(Timer("Timer4"));
            ASSERT_EQ(Budget(), before + 1000);
        }
    }

    // Catches `count` fish with direct clicks on one shown fish, then goes ashore.
    void CatchAtLeast(int count) {
        FishUntilShown(1);
        while (s().Fish < count) {
            Click(Picture(1));
        }
        Click(Button("Command4"));
        Fire(Timer("Timer2"));
        ASSERT_FALSE(s().FishingOn);
        ASSERT_EQ(s().FishShown, std::to_string(count));
    }

    // Deals so far on `button`, read from the record.
    long long Deals(const std::string& button, std::int16_t worms0, std::int64_t fish0) const {
        if (button == "Command2") {
            return (s().Worms - worms0) / 10;
        }
        return fish0 - s().Fish;
    }
};

TEST_P(ClickBurstTest, EveryPressAndReleaseIsOneDeal) {
    const BurstCase& c = GetParam();
    const std::string button = c.button;
    const int clicks = Total(c.groups);
    if (button == "Command2") {
        AffordAtLeast(10.0 * clicks);
    } else {
        CatchAtLeast(clicks);
    }
    const std::int16_t worms0 = s().Worms;
    const std::int64_t fish0 = s().Fish;

    const auto& rows = window::Buttons;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const window::ButtonRow& r) { return r.name == button; });
    ASSERT_NE(row, rows.end());
    const window::Rect& g = row->geometry;
    MouseCounter seen;
    Button(c.button)->installEventFilter(&seen);

    // xdotool clicks without --window go through XTEST at the pointer, as a mouse would.
    const int gapMs = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 300;
    QStringList args{"mousemove",
                     "--window",
                     QString::number(w().winId()),
                     QString::number(g.x + g.w / 2),
                     QString::number(g.y + g.h / 2),
                     "sleep",
                     "0.3"};
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
        if (i > 0) {
            args << "sleep" << QString::number(gapMs / 1000.0);
        }
        args << "click"
             << "--repeat" << QString::number(c.groups[i]) << "--delay"
             << "1"
             << "1";
    }
    QProcess xdotool;
    xdotool.start("xdotool", args);
    ASSERT_TRUE(xdotool.waitForStarted(10000)) << "no xdotool";

    // The clicks are counted once they stop coming: xdotool has ended and nothing has changed
    // for a second. The deadline only keeps a broken game from hanging the test.
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    long long last = -1;
    int lastEvents = -1;
    while (total.elapsed() < 60000) {
        QTest::qWait(20);
        const long long deals = Deals(button, worms0, fish0);
        const int events = seen.presses + seen.doubleClicks + seen.releases;
        if (deals != last || events != lastEvents) {
            last = deals;
            lastEvents = events;
            quiet.restart();
        }
        if (xdotool.state() == QProcess::NotRunning && quiet.elapsed() > 1000) {
            break;
        }
    }
    ASSERT_EQ(xdotool.state(), QProcess::NotRunning) << "xdotool never ended";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();

    // Where a click went missing: before Qt (fewer events) or at the button (fewer deals).
    EXPECT_EQ(seen.presses + seen.doubleClicks, clicks) << "presses reaching the button";
    EXPECT_EQ(seen.releases, clicks) << "releases reaching the button";
    EXPECT_EQ(Deals(button, worms0, fish0), clicks);
    // Fast clicks in one place do come as double clicks.
    if (clicks >= 2) {
        EXPECT_GE(seen.doubleClicks, 1);
    }
    std::printf("%s: %d clicks, %d presses + %d double clicks, %d releases, %lld deals\n", c.name,
                clicks, seen.presses, seen.doubleClicks, seen.releases,
                Deals(button, worms0, fish0));
}

INSTANTIATE_TEST_SUITE_P(
    RealX, ClickBurstTest,
    ::testing::Values(BurstCase{"worms_double", "Command2", {2}},
                      BurstCase{"worms_triple", "Command2", {3}},
                      BurstCase{"worms_double_then_triple", "Command2", {2, 3}},
                      BurstCase{"worms_mixed", "Command2", {2, 3, 2, 3, 2}},
                      BurstCase{"worms_burst", "Command2", {300}},
                      BurstCase{"sale_double_then_triple", "Command3", {2, 3}},
                      BurstCase{"sale_burst", "Command3", {302}}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

}  // namespace
