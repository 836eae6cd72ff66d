// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes that wait for their answer without a nested event loop, as in the browser.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "controls.h"
#include "game_window.h"

namespace {

using test_support::FindControl;

class ModelessBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        window_ = std::make_unique<window::GameWindow>();
        window_->setBoxWait(window::BoxWait::Modeless);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        while (QMessageBox* box = test_support::OpenBox()) {
            box->reject();
            QApplication::processEvents();
        }
        window_.reset();
    }

    QPushButton* Button(const char* name) { return FindControl<QPushButton>(*window_, name); }
    QString LabelText(const char* name) { return FindControl<QLabel>(*window_, name)->text(); }
    // A click where the window system delivers it, so that a modal box can block it.
    void ClickThroughTheWindowSystem(const char* name) {
        QWidget* control = FindControl(*window_, name);
        const QPoint at = control->mapTo(window_.get(), control->rect().center());
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Answers a box with its OK button, and lets it go.
    static void Answer(QMessageBox* box) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<window::GameWindow> window_;
};

TEST_F(ModelessBoxes, BlockTheGameWhileItsTimersGoOnAndStackInTheOrderTheyOpen) {
    Button("Command1")->click();
    ASSERT_TRUE(window_->state().FishingOn);
    // The refusal's box is up as soon as the click returns.
    Button("Command13")->click();
    QMessageBox* first = test_support::OpenBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "Извините пока не доступно");
    EXPECT_EQ(first->windowTitle(), "клевуня");
    EXPECT_EQ(first->parentWidget(), window_.get());

    // Modal: a click on the game goes nowhere.
    ClickThroughTheWindowSystem("Command2");
    EXPECT_EQ(window_->state().Budget, "120");
    EXPECT_EQ(window_->state().Worms, 50);
    // The trip goes on behind the box, on the game's own timers, and the screen follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LabelText("Label7") != "50"; }, 5000));
    EXPECT_LT(window_->state().Worms, 50);

    // Out of worms: the second box opens over the first.
    auto* fishing = FindControl<QTimer>(*window_, "Timer1");
    while (window_->state().FishingOn) {
        ASSERT_TRUE(test_support::FireTimer(fishing));
    }
    QMessageBox* second = test_support::OpenBox();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->text(), "Черви кончились...");
    EXPECT_TRUE(first->isVisible());

    // Each is answered in turn, the newest first, and then the game goes on.
    Answer(second);
    EXPECT_EQ(test_support::OpenBox(), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first)) << "the box beneath is not the one to answer";
    ClickThroughTheWindowSystem("Command4");
    EXPECT_TRUE(window_->state().LeaveFishingEnabled) << "the first box still blocks the game";
    Answer(first);
    EXPECT_EQ(test_support::OpenBox(), nullptr);
    EXPECT_TRUE(window_->findChildren<QMessageBox*>().isEmpty()) << "an answered box stays";
    ClickThroughTheWindowSystem("Command4");
    EXPECT_FALSE(window_->state().LeaveFishingEnabled);
    EXPECT_TRUE(Button("Command1")->isEnabled());
}

}  // namespace
