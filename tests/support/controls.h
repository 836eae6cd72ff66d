// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching the game window's controls by their names, clicking them, firing its timers and
// answering its message boxes.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "text.h"

namespace test_support {

// A control of the window by its name, or nullptr when there is none of that name and type.
template <typename T = QWidget>
T* FindControl(const QWidget& window, std::string_view name) {
    return window.findChild<T*>(window::ToQString(name), Qt::FindDirectChildrenOnly);
}

// Widens the window so that every control is in view: the inert buttons at x = 680 and the
// cheat box below y = 520.
void WidenToEveryControl(QWidget& window);

// Clicks a control directly, without the window system and its modality in between.
void ClickControl(QWidget* control, QPoint at = {});
// Clicks the window's control of that name in its middle; false when there is none.
bool ClickControl(const QWidget& window, std::string_view name);

// Delivers one tick of a timer, as if its period had passed; false if it could not.
bool FireTimer(QTimer* timer);

// The message box in front, if one is open.
QMessageBox* OpenBox();

// What a message box showed when it was answered.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    int buttonCount;
    bool okButton;
    bool modal;
    QWidget* parent;
};

// Answers every message box that opens while it lives by clicking its OK button, and
// records what each showed. `onBox` runs while a box is open, before it is answered.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(std::function<void(QMessageBox&)> onBox = {});
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    const std::vector<SeenBox>& seen() const { return seen_; }

    // How many answerers are alive; while none is, no box is expected.
    static int alive();

  private:
    void poll();

    std::function<void(QMessageBox&)> onBox_;
    std::vector<SeenBox> seen_;
    QTimer timer_;
};

}  // namespace test_support
