// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The live window followed by the walk model: timer ticks are seen as their events arrive,
// button presses as the buttons release, catches and typing as their signals fire.
#include "live_model.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include "controls.h"
#include "picture.h"

namespace soak {

namespace {

constexpr std::size_t RecentKept = 40;

}  // namespace

std::optional<std::string> RecordDifference(const game::GameState& live,
                                            const game::GameState& model) {
    std::string out;
    for (const walk::RecordField& field : walk::RecordFields) {
        if (!field.differs(live, model)) {
            continue;
        }
        auto value = [&](const game::GameState& s) {
            return field.text ? test_support::Excerpt(field.value(s)) : field.value(s);
        };
        out += std::string(out.empty() ? "" : "; ") + std::string(field.name) + " " + value(live) +
               ", model " + value(model);
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

LiveModel::LiveModel(window::GameWindow& window, std::function<void(const std::string&)> onFailure)
    : window_(window),
      onFailure_(std::move(onFailure)),
      model_(walk::Setup{window.state().DecimalSeparator, game::Random::DefaultSeed}, &coverage_),
      screen_(window) {
    if (screen_.missing()) {
        Fail("no control " + *screen_.missing());
        return;
    }
    // Draws 1 to CatchableCount are the fish to catch, each by its own number; written out
    // here rather than read from the window, so that a wrong number there shows.
    for (int k = 1; k <= game::CatchableCount; ++k) {
        auto* picture = static_cast<window::PictureWidget*>(
            screen_.pictures()[static_cast<std::size_t>(k - 1)]);
        // Connected after the window's own handler, so the catch has run when this does.
        connect(picture, &window::PictureWidget::clicked, this, [this, k] {
            Play({walk::OpKind::Catch, k, {}}, true);
        });
    }
    connect(screen_.box(), &QLineEdit::textEdited, this, [this](const QString& text) {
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
        auto* button = test_support::FindControl<QPushButton>(window, name);
        if (button == nullptr) {
            Fail("no control " + std::string(name));
            continue;
        }
        connect(button, &QPushButton::released, this, [this, kind = kind] {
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
        auto* timer = test_support::FindControl<QTimer>(window, name);
        if (timer == nullptr) {
            Fail(std::string("no timer ") + name);
            continue;
        }
        timer->installEventFilter(this);
        timers_.emplace_back(timer, kind);
    }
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
    if (auto differs = screen_.Difference()) {
        Fail("screen differs from the record " + std::string(when) + ": " + *differs);
    }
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
