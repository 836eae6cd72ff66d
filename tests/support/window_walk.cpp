// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random walk over the game window and the invariants it holds after every step.
#include "window_walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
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

using Field = std::string game::GameState::*;

// Each label that shows a field of the record, as the window's tables bind them; written
// out here so that a wrong binding in the window shows as a difference.
struct BoundLabel {
    const char* name;
    Field field;
};
constexpr BoundLabel BoundLabels[] = {
    {"Label10", &game::GameState::Budget},   {"Label17", &game::GameState::Salt},
    {"Label12", &game::GameState::Vobla},    {"Label14", &game::GameState::DryCountdown},
    {"Label6", &game::GameState::FishShown}, {"Label7", &game::GameState::WormsShown},
};

// The fish pictures in draw order: PictureShown[i] is the picture of draw i + 1.
constexpr const char* PictureNames[] = {"label1", "label2", "label3", "label4", "label5",
                                        "Image2", "Image3", "Image4", "Image5", "Image6"};
constexpr const char* TimerNames[] = {"Timer1", "Timer2", "Timer3", "Timer4"};

// The widened window: the inert buttons at x = 680 and Text1 below y = 520 in view.
constexpr int WideWidth = 798;
constexpr int TallHeight = 560;
// Longer than any walk takes: the timers never come due by themselves.
constexpr int NeverMs = 24 * 60 * 60 * 1000;
// Boxes opened behind boxes, at most; deeper ones are answered at once.
constexpr int DeepestBox = 4;
// Steps remembered for a failure's report.
constexpr std::size_t RecentSteps = 40;

std::string Show(const std::string& text) {
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest) {
        return '"' + text + '"';
    }
    return '"' + text.substr(0, Longest) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

unsigned SeededChoices::Pick(unsigned bound) {
    // The game's own generator: the same sequence everywhere, unlike the standard distributions.
    return std::min(static_cast<unsigned>(random_.Next() * bound), bound - 1);
}

SiteCatcher::SiteCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

SiteCatcher::~SiteCatcher() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void SiteCatcher::open(const QUrl&) {
    ++opened_;
}

WindowWalk::WindowWalk(window::GameWindow& window, Choices& choices)
    : window_(window), choices_(choices) {
    window_.resize(WideWidth, TallHeight);
    for (QWidget* widget : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->objectName().isEmpty()) {
            targets_.push_back(widget);
        }
        if (qobject_cast<QPushButton*>(widget) != nullptr) {
            buttons_.push_back(widget);
        }
    }
    for (const char* name : PictureNames) {
        pictures_.push_back(FindControl(window_, name));
    }
    for (const BoundLabel& bound : BoundLabels) {
        labels_.emplace_back(FindControl<QLabel>(window_, bound.name), bound.field);
    }
    box_ = FindControl<QLineEdit>(window_, "Text1");
    goFishing_ = FindControl<QPushButton>(window_, "Command1");
    leaveFishing_ = FindControl<QPushButton>(window_, "Command4");
    for (const char* name : TimerNames) {
        QTimer* timer = FindControl<QTimer>(window_, name);
        if (timer != nullptr) {
            // A running timer starts over with the new period; the window starts and stops
            // them as before.
            timer->setInterval(NeverMs);
        }
        timers_.push_back(timer);
    }
    const bool complete =
        std::find(pictures_.begin(), pictures_.end(), nullptr) == pictures_.end() &&
        std::none_of(labels_.begin(), labels_.end(), [](auto& l) { return l.first == nullptr; }) &&
        std::find(timers_.begin(), timers_.end(), nullptr) == timers_.end() && box_ != nullptr &&
        goFishing_ != nullptr && leaveFishing_ != nullptr && !buttons_.empty();
    if (!complete) {
        Fail("the window lacks a control the walk needs");
    }
}

std::optional<std::string> WindowWalk::Run(int steps) {
    Check("at the start");
    for (int i = 0; i < steps && !failure_ && !choices_.Exhausted(); ++i) {
        Step(0);
        if (QMessageBox* box = OpenBox()) {
            Fail("a box is still open after the step: " + Show(box->text().toStdString()));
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

std::optional<std::string> WindowWalk::ScreenDifference() const {
    const game::GameState& s = window_.state();
    for (const auto& [label, field] : labels_) {
        const std::string shown = label->text().toStdString();
        if (shown != s.*field) {
            return label->objectName().toStdString() + " shows " + Show(shown) +
                   " where the record holds " + Show(s.*field);
        }
    }
    if (goFishing_->isEnabled() != s.GoFishingEnabled) {
        return std::string("Command1 is ") + (goFishing_->isEnabled() ? "enabled" : "disabled") +
               " against the record";
    }
    if (leaveFishing_->isEnabled() != s.LeaveFishingEnabled) {
        return std::string("Command4 is ") + (leaveFishing_->isEnabled() ? "enabled" : "disabled") +
               " against the record";
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i]->isVisibleTo(&window_) != s.PictureShown[i]) {
            return pictures_[i]->objectName().toStdString() +
                   (s.PictureShown[i] ? " is hidden" : " shows") + " against the record";
        }
    }
    const std::string boxText = box_->text().toStdString();
    if (boxText != s.CheatBoxText) {
        return "Text1 holds " + Show(boxText) + " where the record holds " + Show(s.CheatBoxText);
    }
    if (window_.windowTitle().toStdString() != s.WindowCaption) {
        return "the caption " + Show(window_.windowTitle().toStdString()) +
               " differs from the record's " + Show(s.WindowCaption);
    }
    const bool running[] = {s.FishingOn, true, s.DryingOn, true};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]->isActive() != running[i]) {
            return std::string(TimerNames[i]) + (running[i] ? " is stopped" : " runs") +
                   " against the record";
        }
    }
    return std::nullopt;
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
    const std::uint64_t rewrites = window_.state().CheatBoxRewrites;
    if (tickOnly) {
        depth_ = depth;
        Tick();
    } else {
        Act(depth);
    }
    depth_ = depth;
    counts_.catches += window_.state().Fish > fish ? 1 : 0;
    counts_.cheatRewrites += window_.state().CheatBoxRewrites != rewrites ? 1 : 0;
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
        Note("paste " + Show(text.toStdString()));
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
    for (QWidget* picture : pictures_) {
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
    Note("type " + Show(text.toStdString()));
    for (char32_t point : text.toUcs4()) {
        const bool ascii = point > 0x20 && point < 0x7f;
        Key(ascii ? QTest::asciiToKey(static_cast<char>(point)) : Qt::Key_unknown,
            QString::fromUcs4(&point, 1));
    }
}

void WindowWalk::FocusBox() {
    Click(box_);
    if (box_->text().size() > 200 || choices_.Pick(3) == 0) {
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
    const std::size_t which =
        fishing && choices_.Pick(4) != 0 ? 0 : choices_.Pick(static_cast<unsigned>(timers_.size()));
    QTimer* timer = timers_[which];
    if (!timer->isActive()) {
        Note(std::string(TimerNames[which]) + " is stopped: no tick");
        return;
    }
    Note(std::string("tick ") + TimerNames[which]);
    FireTimer(timer);
}

void WindowWalk::Answer(QMessageBox& box, int depth) {
    depth_ = depth;
    open_.push_back(&box);
    ++counts_.boxes;
    counts_.deepestBox = std::max(counts_.deepestBox, depth);
    Note("box " + std::to_string(depth) + " opens: " + Show(box.text().toStdString()));
    if (box.windowTitle() != window::ToQString(window::MessageTitle)) {
        Fail("a box titled " + Show(box.windowTitle().toStdString()));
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
    if (std::optional<std::string> difference = ScreenDifference()) {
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
