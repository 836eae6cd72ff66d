// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers and the test program's entry: a QApplication with the game's look.
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

#include "layout.h"
#include "look.h"

namespace window_test {

void Fire(QTimer* timer) {
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

namespace {

// How many BoxAnswerers are alive; while none is, every box is one the test did not expect.
int answerers = 0;

}  // namespace

BoxAnswerer::BoxAnswerer(std::function<void(QMessageBox&)> onBox) : onBox_(std::move(onBox)) {
    ++answerers;
    // A zero timer runs whenever an event loop is idle, in particular inside a box's exec().
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

BoxAnswerer::~BoxAnswerer() {
    --answerers;
}

void BoxAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen_.push_back({box->text(), box->windowTitle(), box->icon(),
                     static_cast<int>(box->buttons().size()), ok != nullptr, box->isModal(),
                     box->parentWidget()});
    if (onBox_) {
        onBox_(*box);
    }
    if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

void WindowTest::SetUp() {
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
    if (answerers > 0) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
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
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    window::SetUpApplication(app);
    // Each test closes its own window; the application must outlive them all.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
