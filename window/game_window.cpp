// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: building the controls, wiring events, and putting the record on screen.
#include "game_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "accessibility.h"
#include "artwork.h"
#include "cheat.h"
#include "drying.h"
#include "fishing.h"
#include "line.h"
#include "look.h"
#include "market.h"
#include "picture.h"
#include "side_buttons.h"
#include "wrap_button.h"

namespace window {

namespace {

using Operation = game::Message (*)(game::GameState&);

// The buttons bound to an operation; the inert ones are not listed.
struct ButtonBinding {
    std::string_view name;
    Operation operation;
};

constexpr ButtonBinding ButtonBindings[] = {
    {"Command1", game::GoFishing},   {"Command2", game::BuyWorms},
    {"Command3", game::SellFish},    {"Command4", game::LeaveFishing},
    {"Command5", game::StartDrying}, {"Command6", game::BuySalt},
    {"Command7", game::SellVobla},   {"Command8", OpenWebSite},
    {"Command13", ShowExtraActions},
};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToColor(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QRect ToQRect(const Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}

// An icon cursor with its hot spot given in the icon's 48 x 48 units, drawn from the
// double-size art on a screen of more than one pixel per unit.
QCursor IconCursor(const char* path, int hotX, int hotY, qreal ratio) {
    if (ratio <= 1.0) {
        return QCursor(QPixmap(QString::fromLatin1(path)), hotX, hotY);
    }
    QPixmap pixmap(DoubleSizePath(path));
    pixmap.setDevicePixelRatio(2.0);
    // Qt's X11 plugin reads the hot spot in the picture's own pixels; the Windows and Wayland
    // ones read it in units and scale it themselves.
    const int scale = QGuiApplication::platformName() == QLatin1String("xcb") ? 2 : 1;
    return QCursor(pixmap, hotX * scale, hotY * scale);
}

QCursor HookCursor(qreal ratio) {
    return IconCursor(assets::HookIcon, assets::HookHotSpotX, assets::HookHotSpotY, ratio);
}

QCursor FishCursor(qreal ratio) {
    return IconCursor(assets::FishIcon, FishHotSpotX, FishHotSpotY, ratio);
}

// Every control gets its font from here, the default one included, so that no font the
// desktop gives the application or a kind of control reaches it.
QFont TableFont(const FontSpec& spec) {
    if (spec.points <= 0) {
        return DefaultGameFont();
    }
    return GameFont(spec.family, spec.points, spec.bold);
}

// Starts or stops a timer to follow its flag; starting a running timer would restart its period.
void Follow(QTimer* timer, bool running) {
    if (running && !timer->isActive()) {
        timer->start();
    } else if (!running && timer->isActive()) {
        timer->stop();
    }
}

}  // namespace

GameWindow::GameWindow(const QString& decimalSeparator, QWidget* parent) : QWidget(parent) {
    setObjectName(ToQString(WindowName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    InstallAccessibility();
    state_.DecimalSeparator = decimalSeparator.toStdString();

    resize(DesignClientWidth, DesignClientHeight);
    setCursor(HookCursor(devicePixelRatioF()));
    buildControls();
    stackControls();
    chainFocus();
    connectEvents();
    captionShown_ = state_.WindowCaption;
    setWindowTitle(ToQString(captionShown_));

    handle(game::StartGame);
    // The client width, not the outer one, so the result does not depend on the frame.
    setGeometry(ClientLeft, ClientTop, OpenClientWidth, DesignClientHeight);
    goFishing_->setFocus();
}

void GameWindow::buildControls() {
    auto* background = new PictureWidget(ArtworkPath(Background.artwork), {}, false, this);
    background->setObjectName(ToQString(Background.name));
    background->setGeometry(ToQRect(Background.geometry));
    background->setAccessibleName(ToQString(ArtworkName(Background.artwork)));
    background->setCursor(HookCursor(devicePixelRatioF()));
    background->setPressable(false);
    // The photograph is opaque and covers the window, so nothing beneath needs painting.
    background->setAttribute(Qt::WA_OpaquePaintEvent);

    for (std::size_t i = 0; i < FishPictures.size(); ++i) {
        const PictureRow& row = FishPictures[i];
        const QRect geometry = ToQRect(row.geometry);
        auto* picture =
            new PictureWidget(ArtworkPath(row.artwork), geometry.size(), row.stretched, this);
        picture->setObjectName(ToQString(row.name));
        picture->setGeometry(geometry);
        // The same name for a catchable fish and a decoy of the same look.
        picture->setAccessibleName(ToQString(ArtworkName(row.artwork)));
        picture->hide();
        fish_[i] = picture;
    }

    for (const LabelRow& row : Labels) {
        auto* label = new QLabel(ToQString(row.text), this);
        label->setObjectName(ToQString(row.name));
        label->setGeometry(ToQRect(row.geometry));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // A new text repaints only the contents: the counters' bottom row, never inked, lies
        // under Command1, which would otherwise be repainted with every count.
        if (row.field == &game::GameState::FishShown || row.field == &game::GameState::WormsShown) {
            label->setContentsMargins(0, 0, 0, 1);
        }
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ToColor(row.background));
        if (!row.defaultTextColour) {
            palette.setColor(QPalette::WindowText, ToColor(row.textColour));
        }
        label->setPalette(palette);
        label->setFont(TableFont(row.font));
        if (row.field != nullptr) {
            texts_.push_back({label, row.field, std::string(row.text)});
        }
    }

    // A screen reader names each number by its caption: "labelled by", and the caption as
    // the number's description, while the number itself stays its name.
    for (const CaptionRow& row : Captions) {
        auto* value = static_cast<QLabel*>(control(row.value));
        auto* caption = static_cast<QLabel*>(control(row.caption));
        caption->setBuddy(value);
        value->setAccessibleDescription(caption->text());
    }

    for (const LineRow& row : Lines) {
        auto* line = new LineWidget(this);
        line->setObjectName(ToQString(row.name));
        line->setGeometry(std::min(row.x1, row.x2), std::min(row.y1, row.y2),
                          std::abs(row.x2 - row.x1) + 1, std::abs(row.y2 - row.y1) + 1);
    }

    for (const ButtonRow& row : Buttons) {
        auto* button = new WrapButton(ToQString(row.caption), this);
        button->setObjectName(ToQString(row.name));
        button->setGeometry(ToQRect(row.geometry));
        button->setEnabled(row.enabled);
        button->setFont(TableFont(DefaultFont));
        // Without a cursor of its own a button would show the window's hook.
        button->setCursor(row.cursor == Cursor::Fish ? FishCursor(devicePixelRatioF())
                                                     : QCursor(Qt::ArrowCursor));
    }
    goFishing_ = static_cast<QPushButton*>(control("Command1"));
    leaveFishing_ = static_cast<QPushButton*>(control("Command4"));
    goFishingShown_ = goFishing_->isEnabled();
    leaveFishingShown_ = leaveFishing_->isEnabled();

    cheatBox_ = new QLineEdit(ToQString(TextBox.text), this);
    cheatBox_->setObjectName(ToQString(TextBox.name));
    cheatBox_->setGeometry(ToQRect(TextBox.geometry));
    cheatBox_->setMaxLength(CheatBoxMaxLength);
    cheatBox_->setFont(TableFont(DefaultFont));

    for (const TimerRow& row : Timers) {
        auto* timer = new QTimer(this);
        timer->setObjectName(ToQString(row.name));
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(row.periodMs);
        if (row.runningAtStart) {
            timer->start();
        }
    }
    fishingTimer_ = findChild<QTimer*>("Timer1", Qt::FindDirectChildrenOnly);
    refreshTimer_ = findChild<QTimer*>("Timer2", Qt::FindDirectChildrenOnly);
    dryingTimer_ = findChild<QTimer*>("Timer3", Qt::FindDirectChildrenOnly);
    cheatTimer_ = findChild<QTimer*>("Timer4", Qt::FindDirectChildrenOnly);
}

void GameWindow::stackControls() {
    // raise() puts a control on top, so go from the bottom up.
    for (auto name = LowerStackTopDown.rbegin(); name != LowerStackTopDown.rend(); ++name) {
        control(*name)->raise();
    }
    for (auto name = UpperStackTopDown.rbegin(); name != UpperStackTopDown.rend(); ++name) {
        control(*name)->raise();
    }
}

void GameWindow::chainFocus() {
    for (std::size_t i = 1; i < TabOrder.size(); ++i) {
        setTabOrder(control(TabOrder[i - 1]), control(TabOrder[i]));
    }
}

void GameWindow::connectEvents() {
    for (const ButtonBinding& binding : ButtonBindings) {
        auto* button = static_cast<QPushButton*>(control(binding.name));
        connect(button, &QPushButton::clicked, this,
                [this, operation = binding.operation] { handle(operation); });
    }
    for (int k = 1; k <= game::CatchableCount; ++k) {
        connect(fish_[static_cast<std::size_t>(k - 1)], &PictureWidget::clicked, this,
                [this, k] { handle([k](game::GameState& s) { return game::CatchFish(s, k); }); });
    }
    connect(fishingTimer_, &QTimer::timeout, this, [this] {
        handle([this](game::GameState& s) { return game::FishingTick(s, random_); });
    });
    connect(refreshTimer_, &QTimer::timeout, this, [this] { handle(game::RefreshCounters); });
    connect(dryingTimer_, &QTimer::timeout, this, [this] { handle(game::DryingTick); });
    connect(cheatTimer_, &QTimer::timeout, this, [this] { handle(game::CheckCheatCode); });
    // textEdited covers typing and pasting, but not the window's own setText.
    connect(cheatBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        handle([&text](game::GameState& s) -> game::Message {
            s.CheatBoxText = text.toStdString();
            return std::nullopt;
        });
    });
}

template <typename Operation>
void GameWindow::handle(Operation operation) {
    const game::Message message = operation(state_);
    render();
    if (message) {
        showMessage(*message);
    }
}

void GameWindow::render() {
    for (ShownText& text : texts_) {
        const std::string& value = state_.*text.field;
        if (value != text.shown) {
            text.shown = value;
            text.label->setText(QString::fromStdString(value));
        }
    }
    for (std::size_t i = 0; i < fish_.size(); ++i) {
        if (state_.PictureShown[i] != fishShown_[i]) {
            fishShown_[i] = state_.PictureShown[i];
            fish_[i]->setVisible(fishShown_[i]);
        }
    }
    if (state_.GoFishingEnabled != goFishingShown_) {
        goFishingShown_ = state_.GoFishingEnabled;
        goFishing_->setEnabled(goFishingShown_);
    }
    if (state_.LeaveFishingEnabled != leaveFishingShown_) {
        leaveFishingShown_ = state_.LeaveFishingEnabled;
        leaveFishing_->setEnabled(leaveFishingShown_);
    }
    if (state_.WindowCaption != captionShown_) {
        captionShown_ = state_.WindowCaption;
        setWindowTitle(QString::fromStdString(captionShown_));
    }
    if (state_.CheatBoxRewrites != cheatRewritesShown_) {
        cheatRewritesShown_ = state_.CheatBoxRewrites;
        cheatBox_->setText(QString::fromStdString(state_.CheatBoxText));
    }
    Follow(fishingTimer_, state_.FishingOn);
    Follow(dryingTimer_, state_.DryingOn);
}

void GameWindow::showMessage(std::string_view text) {
    // exec() runs a nested event loop and the timers keep ticking behind the box: fishing and
    // drying go on, and "out of worms" may open a second box over this one. That is safe
    // because every handler has finished changing the record and putting it on screen before
    // it gets here, and does nothing once the box is closed.
    QMessageBox box(QMessageBox::NoIcon, ToQString(MessageTitle), ToQString(text), QMessageBox::Ok,
                    this);
    StyleMessageBox(box);
    box.exec();
}

QWidget* GameWindow::control(std::string_view name) const {
    return findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void GameWindow::paintEvent(QPaintEvent*) {
    // Only shows where the reef photograph does not reach, if ever.
    QPainter painter(this);
    painter.fillRect(rect(), ToColor(WindowBackground));
}

}  // namespace window
