// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random walk over the game window and the invariants it holds after every step.
#include "window_walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "cheat.h"
#include "controls.h"
#include "text.h"

namespace test_support {

namespace {

// Longer than any walk takes: the timers never come due by themselves.
constexpr int NeverMs = 24 * 60 * 60 * 1000;
// Boxes opened behind boxes, at most; deeper ones are answered at once.
constexpr int DeepestBox = 4;
// Steps remembered for a failure's report.
constexpr std::size_t RecentSteps = 40;

}  // namespace

unsigned SeededChoices::Pick(unsigned bound) {
    // The game's own generator: the same sequence everywhere, unlike the standard distributions.
    return std::min(static_cast<unsigned>(random_.Next() * bound), bound - 1);
}

WindowWalk::WindowWalk(window::GameWindow& window, Choices& choices)
    : window_(window), choices_(choices), screen_(window) {
    WidenToEveryControl(window_);
    for (QWidget* widget : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->objectName().isEmpty()) {
            targets_.push_back(widget);
        }
        if (qobject_cast<QPushButton*>(widget) != nullptr) {
            buttons_.push_back(widget);
        }
    }
    if (screen_.missing() || buttons_.empty()) {
        Fail("the window lacks a control the walk needs: " +
             screen_.missing().value_or("a button"));
        return;
    }
    for (QTimer* timer : screen_.timers()) {
        // A running timer starts over with the new period; the window starts and stops them
        // as before.
        timer->setInterval(NeverMs);
    }
}

std::optional<std::string> WindowWalk::Run(int steps) {
    Check("at the start");
    for (int i = 0; i < steps && !failure_ && !choices_.Exhausted(); ++i) {
        Step(0);
        if (QMessageBox* box = OpenBox()) {
            Fail("a box is still open after the step: " + Excerpt(box->text().toStdString()));
            box->reject();
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible()) {
                Fail("a message box still shows after the step");
                top->hide();
            }
        }
    }
    return failure_;
}

void WindowWalk::Step(int depth, bool tickOnly) {
    if (failure_ || choices_.Exhausted()) {
        return;
    }
    ++counts_.steps;
    // A box the step opens runs its own event loop and returns only once answered, so it is
    // answered from inside that loop; a timer of each step's own, because Qt does not run a
    // timer again while its earlier tick is still being handled.
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QMessageBox* box = OpenBox();
        if (box == nullptr || std::find(open_.begin(), open_.end(), box) != open_.end()) {
            return;
        }
        Answer(*box, depth + 1);
    });
    answerer.start();
    const std::int64_t fish = window_.state().Fish;
    // The window's own setText changes the box without an edit; only a rule's rewrite does so.
    int changes = 0;
    int edits = 0;
    const QMetaObject::Connection changed = QObject::connect(
        screen_.box(), &QLineEdit::textChanged, [&changes] { ++changes; });
    const QMetaObject::Connection edited =
        QObject::connect(screen_.box(), &QLineEdit::textEdited, [&edits] { ++edits; });
    if (tickOnly) {
        depth_ = depth;
        Tick();
    } else {
        Act(depth);
    }
    depth_ = depth;
    counts_.catches += window_.state().Fish > fish ? 1 : 0;
    QObject::disconnect(changed);
    QObject::disconnect(edited);
    counts_.cheatRewrites += changes > edits ? 1 : 0;
    const std::string last = recent_.empty() ? std::string("the start") : recent_.back();
    Check("after " + last.substr(std::min(last.find_first_not_of(' '), last.size())));
}

void WindowWalk::Act(int depth) {
    depth_ = depth;
    // Behind a box, clicks and keys on the window are blocked, so time passes more often.
    if (depth > 0 && choices_.Pick(2) == 0) {
        Tick();
        return;
    }
    const unsigned roll = choices_.Pick(100);
    if (roll < 30) {
        ClickSomewhere();
    } else if (roll < 62) {
        Tick();
    } else if (roll < 74) {
        FocusBox();
        const unsigned keys = 1 + choices_.Pick(6);
        for (unsigned i = 0; i < keys; ++i) {
            Type(Piece());
        }
    } else if (roll < 82) {
        FocusBox();
        const QString text = Piece();
        QApplication::clipboard()->setText(text);
        Note("paste " + Excerpt(text.toStdString()));
        Key(Qt::Key_V, {}, Qt::ControlModifier);
    } else if (roll < 92) {
        struct Edit {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Edit edits[] = {
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
        };
        const Edit& edit = edits[choices_.Pick(static_cast<unsigned>(std::size(edits)))];
        Note(std::string("key ") + edit.name);
        Key(edit.key, edit.key == Qt::Key_Space ? QStringLiteral(" ") : QString(), edit.modifiers);
    } else {
        // The whole code over the whole box, the one way the watch pays.
        FocusBox();
        Key(Qt::Key_A, {}, Qt::ControlModifier);
        Type(window::ToQString(game::CheatCode));
    }
}

void WindowWalk::ClickSomewhere() {
    // Mostly the fish that shows, when one does, or a button, as a player would.
    std::vector<QWidget*> shown;
    for (QWidget* picture : screen_.pictures()) {
        if (picture->isVisibleTo(&window_)) {
            shown.push_back(picture);
        }
    }
    const std::vector<QWidget*>& from = !shown.empty() && choices_.Pick(2) == 0 ? shown
                                        : choices_.Pick(3) != 0                 ? buttons_
                                                                                : targets_;
    Click(from[choices_.Pick(static_cast<unsigned>(from.size()))]);
}

void WindowWalk::Click(QWidget* control) {
    // Anywhere on the control's rectangle, inside the window; what is on top there takes it.
    const QRect area =
        QRect(control->mapTo(&window_, QPoint(0, 0)), control->size()).intersected(window_.rect());
    if (area.isEmpty()) {
        Note("click beside the window");
        return;
    }
    const QPoint at(
        area.left() + static_cast<int>(choices_.Pick(static_cast<unsigned>(area.width()))),
        area.top() + static_cast<int>(choices_.Pick(static_cast<unsigned>(area.height()))));
    QWidget* hit = window_.childAt(at);
    Note("click " + control->objectName().toStdString() + " at " + std::to_string(at.x()) + "," +
         std::to_string(at.y()) +
         (hit != nullptr && hit != control ? " (on " + hit->objectName().toStdString() + ")" : ""));
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void WindowWalk::Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // Through the window system, to whatever has the focus, unless a box blocks the window.
    QTest::sendKeyEvent(QTest::Click, window_.windowHandle(), key, text, modifiers);
}

void WindowWalk::Type(const QString& text) {
    Note("type " + Excerpt(text.toStdString()));
    for (char32_t point : text.toUcs4()) {
        const bool ascii = point > 0x20 && point < 0x7f;
        Key(ascii ? QTest::asciiToKey(static_cast<char>(point)) : Qt::Key_unknown,
            QString::fromUcs4(&point, 1));
    }
}

void WindowWalk::FocusBox() {
    Click(screen_.box());
    if (screen_.box()->text().size() > 200 || choices_.Pick(3) == 0) {
        Note("key Ctrl+A");
        Key(Qt::Key_A, {}, Qt::ControlModifier);
    }
}

QString WindowWalk::Piece() {
    const QString code = window::ToQString(game::CheatCode);
    switch (choices_.Pick(9)) {
        case 0:
            return code;
        case 1:
            return code.left(1 +
                             static_cast<int>(choices_.Pick(static_cast<unsigned>(code.size()))));
        case 2:
            return code.mid(static_cast<int>(choices_.Pick(static_cast<unsigned>(code.size()))));
        case 3:
            return code + QLatin1Char(' ');
        case 4:
            return code.toUpper();
        case 5:
            return window::ToQString(game::CheaterBoxText);
        case 6:
            return QString::fromUtf8("Удочка \u0301\u202E");
        case 7:
            return QString(static_cast<int>(100 + choices_.Pick(400)), QLatin1Char('7'));
        default: {
            static const QString letters = QString::fromUtf8("abcdkuo0123456789 АБВгдё.,-");
            return letters.at(
                static_cast<int>(choices_.Pick(static_cast<unsigned>(letters.size()))));
        }
    }
}

void WindowWalk::Tick() {
    const bool fishing = window_.state().FishingOn;
    // Fishing ticks most, since only they run a trip to its end behind a box.
    const std::vector<QTimer*>& timers = screen_.timers();
    const std::size_t which =
        fishing && choices_.Pick(4) != 0 ? 0 : choices_.Pick(static_cast<unsigned>(timers.size()));
    QTimer* timer = timers[which];
    const std::string name = timer->objectName().toStdString();
    if (!timer->isActive()) {
        Note(name + " is stopped: no tick");
        return;
    }
    Note("tick " + name);
    FireTimer(timer);
}

void WindowWalk::Answer(QMessageBox& box, int depth) {
    depth_ = depth;
    open_.push_back(&box);
    ++counts_.boxes;
    counts_.deepestBox = std::max(counts_.deepestBox, depth);
    Note("box " + std::to_string(depth) + " opens: " + Excerpt(box.text().toStdString()));
    if (box.windowTitle() != window::ToQString(window::MessageTitle)) {
        Fail("a box titled " + Excerpt(box.windowTitle().toStdString()));
    }
    // The record is on screen before its message shows.
    Check("when the box opened");
    // Steps behind the box: ticks go on, clicks and keys on the window are blocked.
    while (!failure_ && !choices_.Exhausted() && depth < DeepestBox && choices_.Pick(4) != 0) {
        if (window_.state().FishingOn && choices_.Pick(3) == 0) {
            // The box stays open a while, and the trip goes on behind it, maybe to its end.
            const unsigned ticks = 1 + choices_.Pick(60);
            for (unsigned i = 0; i < ticks && window_.state().FishingOn && !failure_; ++i) {
                Step(depth, true);
            }
        } else {
            Step(depth);
        }
    }
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr) {
        Fail("a box with no OK button");
        box.reject();
    } else {
        depth_ = depth;
        Note("box " + std::to_string(depth) + " answered");
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    open_.pop_back();
}

void WindowWalk::Check(const std::string& after) {
    if (failure_) {
        return;
    }
    if (std::optional<std::string> difference = screen_.Difference()) {
        Fail(*difference + ", " + after);
    }
}

void WindowWalk::Fail(const std::string& what) {
    if (failure_) {
        return;
    }
    std::string report = what + "\nthe last steps, oldest first:";
    for (const std::string& step : recent_) {
        report += "\n  " + step;
    }
    failure_ = report;
}

void WindowWalk::Note(std::string step) {
    // Indented by how many boxes are open behind it.
    recent_.push_back(std::string(2 * static_cast<std::size_t>(depth_), ' ') + step);
    if (recent_.size() > RecentSteps) {
        recent_.pop_front();
    }
}

}  // namespace test_support
