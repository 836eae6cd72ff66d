// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen held against the record.
#include "screen_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <iterator>

#include "controls.h"
#include "layout.h"

namespace test_support {

namespace {

using game::GameState;

// Each label that shows a field of the record, as the window's tables bind them; written
// out here so that a wrong binding in the window shows as a difference.
struct BoundLabel {
    const char* name;
    std::string GameState::*field;
};
constexpr BoundLabel BoundLabels[] = {
    {"Label10", &GameState::Budget},   {"Label17", &GameState::Salt},
    {"Label12", &GameState::Vobla},    {"Label14", &GameState::DryCountdown},
    {"Label6", &GameState::FishShown}, {"Label7", &GameState::WormsShown},
};

// The fish pictures in draw order: PictureShown[i] is the picture of draw i + 1.
constexpr const char* PictureNames[] = {"label1", "label2", "label3", "label4", "label5",
                                        "Image2", "Image3", "Image4", "Image5", "Image6"};
// Written out on purpose; a bound label, a fish or a timer added to the game must be added
// here too.
static_assert(std::size(BoundLabels) == window::BoundLabelCount, "a bound label is not checked");
static_assert(std::size(PictureNames) == game::PictureCount, "a fish picture is not checked");

// Each timer with the flag of the record it runs while; nullptr: it always runs.
struct BoundTimer {
    const char* name;
    bool GameState::*runningWhile;
};
constexpr BoundTimer BoundTimers[] = {
    {"Timer1", &GameState::FishingOn},
    {"Timer2", nullptr},
    {"Timer3", &GameState::DryingOn},
    {"Timer4", nullptr},
};
static_assert(std::size(BoundTimers) == window::TimerCount, "a timer is not checked");

std::string Enabled(const QPushButton* button) {
    return button->objectName().toStdString() + " is " +
           (button->isEnabled() ? "enabled" : "disabled") + " against the record";
}

}  // namespace

std::string Excerpt(std::string_view text) {
    constexpr std::size_t Longest = 60;
    if (text.size() <= Longest) {
        return '"' + std::string(text) + '"';
    }
    return '"' + std::string(text.substr(0, Longest)) + "...\" (" + std::to_string(text.size()) +
           " bytes)";
}

ScreenCheck::ScreenCheck(const window::GameWindow& window) : window_(window) {
    auto find = [&]<typename T>(T*& control, std::string_view name) {
        control = FindControl<T>(window_, name);
        if (control == nullptr && !missing_) {
            missing_ = std::string(name);
        }
        return control;
    };
    for (const BoundLabel& bound : BoundLabels) {
        QLabel* label = nullptr;
        labels_.emplace_back(find(label, bound.name), bound.field);
    }
    for (const char* name : PictureNames) {
        find(pictures_.emplace_back(), name);
    }
    for (const BoundTimer& bound : BoundTimers) {
        find(timers_.emplace_back(), bound.name);
    }
    find(goFishing_, "Command1");
    find(leaveFishing_, "Command4");
    find(box_, "Text1");
}

std::optional<std::string> ScreenCheck::Difference() const {
    if (missing_) {
        return "no control " + *missing_;
    }
    const GameState& s = window_.state();
    for (const auto& [label, field] : labels_) {
        const std::string shown = label->text().toStdString();
        if (shown != s.*field) {
            return label->objectName().toStdString() + " shows " + Excerpt(shown) +
                   " where the record holds " + Excerpt(s.*field);
        }
    }
    if (goFishing_->isEnabled() != s.GoFishingEnabled) {
        return Enabled(goFishing_);
    }
    if (leaveFishing_->isEnabled() != s.LeaveFishingEnabled) {
        return Enabled(leaveFishing_);
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // Shown with the window, rather than not hidden itself: the picture as the player
        // would see it, wherever it lies in the window.
        if (pictures_[i]->isVisibleTo(&window_) != s.PictureShown[i]) {
            return pictures_[i]->objectName().toStdString() +
                   (s.PictureShown[i] ? " is hidden" : " shows") + " against the record";
        }
    }
    const std::string boxText = box_->text().toStdString();
    if (boxText != s.CheatBoxText) {
        return "Text1 holds " + Excerpt(boxText) + " where the record holds " +
               Excerpt(s.CheatBoxText);
    }
    if (window_.windowTitle().toStdString() != s.WindowCaption) {
        return "the caption " + Excerpt(window_.windowTitle().toStdString()) +
               " differs from the record's " + Excerpt(s.WindowCaption);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const bool running =
            BoundTimers[i].runningWhile == nullptr || s.*BoundTimers[i].runningWhile;
        if (timers_[i]->isActive() != running) {
            return std::string(BoundTimers[i].name) + (running ? " is stopped" : " runs") +
                   " against the record";
        }
    }
    return std::nullopt;
}

}  // namespace test_support
