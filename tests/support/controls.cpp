// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks, timer ticks and message-box answers for tests of the game window.
#include "controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "layout.h"

namespace test_support {

namespace {

int answerers = 0;

// Below the cheat box, which ends at y = 549.
constexpr int TallHeight = 560;

}  // namespace

void WidenToEveryControl(QWidget& window) {
    window.resize(window::DesignClientWidth, TallHeight);
}

void ClickControl(QWidget* control, QPoint at) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

bool ClickControl(const QWidget& window, std::string_view name) {
    QWidget* control = FindControl(window, name);
    if (control != nullptr) {
        ClickControl(control);
    }
    return control != nullptr;
}

bool FireTimer(QTimer* timer) {
    return timer != nullptr && QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

QMessageBox* OpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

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

int BoxAnswerer::alive() {
    return answerers;
}

void BoxAnswerer::poll() {
    QMessageBox* box = OpenBox();
    if (box == nullptr) {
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

}  // namespace test_support
