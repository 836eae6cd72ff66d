// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The live window followed by the walk model: timer ticks are seen as their events arrive,
// button presses as the buttons release, catches and typing as their signals fire.
#include "live_model.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include "layout.h"
#include "picture.h"

namespace soak {

namespace {

constexpr std::size_t RecentKept = 40;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Shown(const std::string& text) {
    constexpr std::size_t most = 60;
    if (text.size() <= most) {
        return "\"" + text + "\"";
    }
    return "\"" + text.substr(0, most) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::optional<std::string> RecordDifference(const game::GameState& live,
                                            const game::GameState& model) {
    std::string out;
    auto text = [&](const char* name, const std::string& a, const std::string& b) {
        if (a != b) {
            out += std::string(out.empty() ? "" : "; ") + name + " " + Shown(a) + ", model " +
                   Shown(b);
        }
    };
    auto number = [&](const char* name, auto a, auto b) {
        if (a != b) {
            out += std::string(out.empty() ? "" : "; ") + name + " " +
                   std::to_string(static_cast<long long>(a)) + ", model " +
                   std::to_string(static_cast<long long>(b));
        }
    };
    text("Budget", live.Budget, model.Budget);
    text("Salt", live.Salt, model.Salt);
    text("Vobla", live.Vobla, model.Vobla);
    text("DryCountdown", live.DryCountdown, model.DryCountdown);
    number("Fish", live.Fish, model.Fish);
    number("Worms", live.Worms, model.Worms);
    text("FishShown", live.FishShown, model.FishShown);
    text("WormsShown", live.WormsShown, model.WormsShown);
    number("Draw", live.Draw, model.Draw);
    number("FishingOn", live.FishingOn, model.FishingOn);
    number("DryingOn", live.DryingOn, model.DryingOn);
    number("GoFishingEnabled", live.GoFishingEnabled, model.GoFishingEnabled);
    number("LeaveFishingEnabled", live.LeaveFishingEnabled, model.LeaveFishingEnabled);
    for (std::size_t i = 0; i < live.PictureShown.size(); ++i) {
        if (live.PictureShown[i] != model.PictureShown[i]) {
            number(("PictureShown[" + std::to_string(i + 1) + "]").c_str(), live.PictureShown[i],
                   model.PictureShown[i]);
        }
    }
    text("WindowCaption", live.WindowCaption, model.WindowCaption);
    text("CheatBoxText", live.CheatBoxText, model.CheatBoxText);
    number("CheatBoxRewrites", live.CheatBoxRewrites, model.CheatBoxRewrites);
    text("DecimalSeparator", live.DecimalSeparator, model.DecimalSeparator);
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

LiveModel::LiveModel(window::GameWindow& window, std::function<void(const std::string&)> onFailure)
    : window_(window),
      onFailure_(std::move(onFailure)),
      model_(walk::Setup{window.state().DecimalSeparator, game::Random::DefaultSeed}, &coverage_) {
    auto find = [&](std::string_view name) {
        QWidget* found = window.findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
        if (found == nullptr) {
            Fail("no control " + std::string(name));
        }
        return found;
    };
    for (const window::LabelRow& row : window::Labels) {
        if (row.field != nullptr) {
            texts_.push_back({static_cast<QLabel*>(find(row.name)), row.field});
        }
    }
    for (const window::PictureRow& row : window::FishPictures) {
        pictures_.push_back(find(row.name));
        if (row.catchIndex > 0) {
            auto* picture = static_cast<window::PictureWidget*>(pictures_.back());
            // Connected after the window's own handler, so the catch has run when this does.
            connect(picture, &window::PictureWidget::clicked, this, [this, k = row.catchIndex] {
                Play({walk::OpKind::Catch, k, {}}, true);
            });
        }
    }
    goFishing_ = static_cast<QPushButton*>(find("Command1"));
    leaveFishing_ = static_cast<QPushButton*>(find("Command4"));
    box_ = static_cast<QLineEdit*>(find(window::TextBox.name));
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Play({walk::OpKind::TypeText, 0, text.toStdString()}, true);
    });

    // A button runs its operation on `clicked`, which follows `released`; watching `released`
    // sees the operation before it starts, even when it ends in a box that runs other events.
    const std::pair<const char*, walk::OpKind> buttons[] = {
        {"Command1", walk::OpKind::GoFishing},   {"Command2", walk::OpKind::BuyWorms},
        {"Command3", walk::OpKind::SellFish},    {"Command4", walk::OpKind::LeaveFishing},
        {"Command5", walk::OpKind::StartDrying}, {"Command6", walk::OpKind::BuySalt},
        {"Command7", walk::OpKind::SellVobla},
    };
    for (auto [name, kind] : buttons) {
        connect(static_cast<QPushButton*>(find(name)), &QPushButton::released, this,
                [this, kind = kind] {
                    Play({kind, 0, {}}, false);
                });
    }

    const std::pair<const char*, walk::OpKind> timers[] = {
        {"Timer1", walk::OpKind::FishingTick},
        {"Timer2", walk::OpKind::RefreshCounters},
        {"Timer3", walk::OpKind::DryingTick},
        {"Timer4", walk::OpKind::CheckCheatCode},
    };
    for (auto [name, kind] : timers) {
        auto* timer = window.findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
        if (timer == nullptr) {
            Fail(std::string("no timer ") + name);
            continue;
        }
        timer->installEventFilter(this);
        timers_.emplace_back(timer, kind);
    }
    fishingTimer_ = window.findChild<QTimer*>("Timer1", Qt::FindDirectChildrenOnly);
    dryingTimer_ = window.findChild<QTimer*>("Timer3", Qt::FindDirectChildrenOnly);
    Check("at the start");
}

bool LiveModel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer) {
        for (auto [timer, kind] : timers_) {
            // The event that makes the timer emit timeout(), before the window's handler runs.
            if (watched == timer &&
                static_cast<QTimerEvent*>(event)->timerId() == timer->timerId()) {
                Play({kind, 0, {}}, false);
            }
        }
    }
    return false;
}

void LiveModel::Play(const walk::Op& op, bool alreadyRun) {
    if (failed_) {
        return;
    }
    const std::string name = walk::Describe(op);
    if (!alreadyRun) {
        Check("before " + name);
    }
    recent_.push_back(name.size() > 80 ? name.substr(0, 80) + "...)" : name);
    if (recent_.size() > RecentKept) {
        recent_.pop_front();
    }
    ++operations_;
    if (auto broken = model_.Step(op)) {
        Fail("the model finds: " + *broken);
        return;
    }
    if (alreadyRun) {
        Check("after " + name);
    }
}

void LiveModel::Check(std::string_view when) {
    if (failed_) {
        return;
    }
    if (auto differs = RecordDifference(window_.state(), model_.State())) {
        Fail("record differs from the model " + std::string(when) + ": " + *differs);
        return;
    }
    if (auto differs = ScreenDifference()) {
        Fail("screen differs from the record " + std::string(when) + ": " + *differs);
    }
}

std::optional<std::string> LiveModel::ScreenDifference() const {
    const game::GameState& s = window_.state();
    for (const ShownText& text : texts_) {
        const std::string& value = s.*text.field;
        if (text.label->text().toStdString() != value) {
            return text.label->objectName().toStdString() + " shows " +
                   Shown(text.label->text().toStdString()) + ", the record " + Shown(value);
        }
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i]->isHidden() == s.PictureShown[i]) {
            return pictures_[i]->objectName().toStdString() +
                   (s.PictureShown[i] ? " hidden but shown in the record"
                                      : " shown but hidden in the record");
        }
    }
    if (goFishing_->isEnabled() != s.GoFishingEnabled ||
        leaveFishing_->isEnabled() != s.LeaveFishingEnabled) {
        return "Command1/Command4 enabled " + std::to_string(goFishing_->isEnabled()) + "/" +
               std::to_string(leaveFishing_->isEnabled()) + ", the record " +
               std::to_string(s.GoFishingEnabled) + "/" + std::to_string(s.LeaveFishingEnabled);
    }
    if (fishingTimer_->isActive() != s.FishingOn || dryingTimer_->isActive() != s.DryingOn) {
        return "Timer1/Timer3 active " + std::to_string(fishingTimer_->isActive()) + "/" +
               std::to_string(dryingTimer_->isActive()) + ", the record " +
               std::to_string(s.FishingOn) + "/" + std::to_string(s.DryingOn);
    }
    for (auto [timer, kind] : timers_) {
        if ((kind == walk::OpKind::RefreshCounters || kind == walk::OpKind::CheckCheatCode) &&
            !timer->isActive()) {
            return timer->objectName().toStdString() + " stopped";
        }
    }
    if (window_.windowTitle().toStdString() != s.WindowCaption) {
        return "caption " + Shown(window_.windowTitle().toStdString()) + ", the record " +
               Shown(s.WindowCaption);
    }
    const std::string boxText = box_->text().toStdString();
    if (boxText != s.CheatBoxText) {
        return "Text1 holds " + Shown(boxText) + ", the record " + Shown(s.CheatBoxText);
    }
    return std::nullopt;
}

void LiveModel::Fail(const std::string& what) {
    if (failed_) {
        return;
    }
    failed_ = true;
    onFailure_(what + "\nlast operations, oldest first:\n" + Recent());
}

std::string LiveModel::Recent() const {
    std::string out;
    for (const std::string& name : recent_) {
        out += "  " + name + "\n";
    }
    return out;
}

}  // namespace soak
