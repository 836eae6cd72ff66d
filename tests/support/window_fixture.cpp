// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the window tests: a fresh window for each test, and no box left unexpected.
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

#include "layout.h"

namespace window_test {

void Fire(QTimer* timer) {
    ASSERT_TRUE(test_support::FireTimer(timer));
}

void WindowTest::SetUp() {
    // Each test closes its own window; the application must outlive them all, or the quit
    // that closing the last one posts would end some later event loop, a box's for instance.
    QApplication::setQuitOnLastWindowClosed(false);
    // Like a BoxAnswerer, it runs in any event loop, a box's own included.
    unexpectedBoxes_.setInterval(0);
    QObject::connect(&unexpectedBoxes_, &QTimer::timeout, [this] { refuseUnexpectedBoxes(); });
    unexpectedBoxes_.start();
    window_ = std::make_unique<window::GameWindow>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::TearDown() {
    window_.reset();
}

void WindowTest::Rebuild(const QString& separator) {
    window_ = std::make_unique<window::GameWindow>(separator);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::refuseUnexpectedBoxes() {
    if (BoxAnswerer::alive() > 0) {
        return;
    }
    if (QMessageBox* box = test_support::OpenBox()) {
        ADD_FAILURE() << "a message box the test did not expect: \"" << box->text().toStdString()
                      << "\"";
        box->reject();
    }
}

QWidget* WindowTest::Picture(int index) {
    const auto& row = window::FishPictures.at(static_cast<std::size_t>(index - 1));
    return Find<QWidget>(*window_, std::string(row.name).c_str());
}

void WindowTest::Click(QWidget* control, QPoint at) {
    test_support::ClickControl(control, at);
}

void WindowTest::FishUntilShown(int wanted) {
    if (!s().FishingOn) {
        Click(Button("Command1"));
    }
    ASSERT_TRUE(s().FishingOn);
    for (int tick = 0; tick < 150 && !s().PictureShown[static_cast<std::size_t>(wanted - 1)];
         ++tick) {
        if (s().Worms < 1) {
            Click(Button("Command2"));
        }
        Fire(Timer("Timer1"));
    }
    ASSERT_TRUE(Picture(wanted)->isVisible()) << "picture " << wanted << " never came up";
}

void WindowTest::CatchOneFish() {
    FishUntilShown(1);
    const auto before = s().Fish;
    Click(Picture(1));
    ASSERT_EQ(s().Fish, before + 1);
    Fire(Timer("Timer2"));
}

}  // namespace window_test
