// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window through the window system ends the event loop at once, in every state,
// with every timer running; while a message box is open a close request leaves the window open.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "controls.h"
#include "game_window.h"

namespace {

// Asks the window to close the way the window manager's close box does.
bool RequestClose(QWidget& window) {
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle());
}

using test_support::ClickControl;
using test_support::FindControl;

bool CatchableShown(QWidget& window) {
    for (const char* name : {"label1", "label2", "label3", "label4", "label5"}) {
        if (FindControl(window, name)->isVisible()) {
            ClickControl(FindControl(window, name));
            return true;
        }
    }
    return false;
}

struct Scenario {
    const char* name;
    bool fishing;
    bool drying;
    bool boxFirst;
};

struct Outcome {
    int exitCode = -1;
    bool closeAccepted = false;
    bool visibleUnderBox = false;
    bool visibleAfterBox = false;
    std::vector<bool> timersActiveAtClose;
    bool visibleAfter = true;
};

// Plays up to the scenario's state inside the real event loop, then closes the window.
Outcome PlayAndClose(const Scenario& scenario) {
    Outcome outcome;
    window::GameWindow gameWindow;
    gameWindow.show();

    enum class Step { Start, WaitForFish, Close, Done };
    Step step = Step::Start;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        switch (step) {
            case Step::Start:
                if (scenario.fishing) {
                    ClickControl(gameWindow, "Command1");
                }
                step = scenario.drying ? Step::WaitForFish : Step::Close;
                return;
            case Step::WaitForFish:
                if (!CatchableShown(gameWindow)) {
                    return;
                }
                ClickControl(gameWindow, "Command6");
                ClickControl(gameWindow, "Command5");
                step = Step::Close;
                return;
            case Step::Close:
                step = Step::Done;
                if (scenario.boxFirst) {
                    QTimer closer;
                    closer.setInterval(0);
                    QObject::connect(&closer, &QTimer::timeout, [&] {
                        QMessageBox* box = test_support::OpenBox();
                        if (box == nullptr) {
                            return;
                        }
                        closer.stop();
                        // The request's own answer is not reliable here; what counts is
                        // that the window stays.
                        (void)RequestClose(gameWindow);
                        outcome.visibleUnderBox = gameWindow.isVisible();
                        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    });
                    closer.start();
                    ClickControl(gameWindow, "Command13");
                    outcome.visibleAfterBox = gameWindow.isVisible();
                }
                for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4"}) {
                    outcome.timersActiveAtClose.push_back(
                        FindControl<QTimer>(gameWindow, name)->isActive());
                }
                outcome.closeAccepted = RequestClose(gameWindow);
                return;
            case Step::Done:
                return;
        }
    });
    driver.start();
    // A close that does not end the loop fails the test instead of hanging it.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });

    outcome.exitCode = QApplication::exec();
    outcome.visibleAfter = gameWindow.isVisible();
    return outcome;
}

TEST(WindowClose, EndsTheGameAtOnceInEveryState) {
    for (const Scenario& scenario :
         {Scenario{"ashore", false, false, false}, Scenario{"fishing", true, false, false},
          Scenario{"fishing and drying", true, true, false},
          Scenario{"after answering a box", true, true, true}}) {
        const Outcome outcome = PlayAndClose(scenario);
        SCOPED_TRACE(scenario.name);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.closeAccepted);
        EXPECT_FALSE(outcome.visibleAfter);
        const std::vector<bool> timers = {scenario.fishing, true, scenario.drying, true};
        EXPECT_EQ(outcome.timersActiveAtClose, timers);
        if (scenario.boxFirst) {
            EXPECT_TRUE(outcome.visibleUnderBox);
            EXPECT_TRUE(outcome.visibleAfterBox);
        }
        // Nothing is asked on the way out.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
        }
    }
}

}  // namespace
