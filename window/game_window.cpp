// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: building the controls, wiring events, and putting the record on screen.
#include "game_window.h"

#include <QApplication>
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
#include <memory>

#include "accessibility.h"
#include "artwork.h"
#include "bounded_undo.h"
#include "fishing.h"
#include "line.h"
#include "look.h"
#include "picture.h"
#include "text.h"
#include "timers.h"
#include "wrap_button.h"

namespace window {

namespace {

// Lets std::visit take one lambda per alternative.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

QColor ToColor(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QRect ToQRect(const Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}

// An icon cursor with the icon's hot spot, drawn from the double-size art on a screen of
// more than one pixel per unit.
QCursor IconCursor(const assets::Picture& icon, qreal ratio) {
    const int hotX = icon.hotSpot.x;
    const int hotY = icon.hotSpot.y;
    if (ratio <= 1.0) {
        return QCursor(QPixmap(QString::fromLatin1(icon.path)), hotX, hotY);
    }
    QPixmap pixmap(QString::fromLatin1(icon.doubleSizePath));
    pixmap.setDevicePixelRatio(2.0);
    // Qt's X11 plugin reads the hot spot in the picture's own pixels; the Windows and Wayland
    // ones read it in units and scale it themselves.
    const int scale = QGuiApplication::platformName() == QLatin1String("xcb") ? 2 : 1;
    return QCursor(pixmap, hotX * scale, hotY * scale);
}

QCursor HookCursor(qreal ratio) {
    return IconCursor(assets::HookIconPicture, ratio);
}

QCursor FishCursor(qreal ratio) {
    return IconCursor(assets::FishIconPicture, ratio);
}

// Every control gets its font from here, the default one included, so that no font the
// desktop gives the application or a kind of control reaches it.
QFont TableFont(const FontSpec& spec) {
    if (spec.points <= 0) {
        return DefaultGameFont();
    }
    return GameFont(spec.family, spec.points, spec.bold);
}

// A picture of the tables, shown; the caller hides the fish.
PictureWidget* BuildPicture(const PictureRow& row, QWidget* parent) {
    const QRect geometry = ToQRect(row.geometry);
    auto* picture = new PictureWidget(*row.picture, geometry.size(), row.stretched, parent);
    picture->setObjectName(ToQString(row.name));
    picture->setGeometry(geometry);
    // The same name for a catchable fish and a decoy of the same look.
    picture->setAccessibleName(ToQString(ArtworkName(*row.picture)));
    return picture;
}

PictureWidget* BuildBackground(const PictureRow& row, QWidget* parent) {
    PictureWidget* background = BuildPicture(row, parent);
    background->setCursor(HookCursor(parent->devicePixelRatioF()));
    background->setPressable(false);
    // The photograph is opaque and covers the window, so nothing beneath needs painting.
    background->setAttribute(Qt::WA_OpaquePaintEvent);
    return background;
}

// How many of a label's bottom rows lie under a button of the tables.
int RowsUnderButtons(const Rect& label) {
    int rows = 0;
    for (const ButtonRow& button : Buttons) {
        const Rect& b = button.geometry;
        const bool acrossColumns = b.x < label.x + label.w && label.x < b.x + b.w;
        const bool topInside = label.y < b.y && b.y < label.y + label.h;
        if (acrossColumns && topInside && b.y + b.h >= label.y + label.h) {
            rows = std::max(rows, label.y + label.h - b.y);
        }
    }
    return rows;
}

QLabel* BuildLabel(const LabelRow& row, QWidget* parent) {
    auto* label = new QLabel(ToQString(row.text), parent);
    label->setObjectName(ToQString(row.name));
    label->setGeometry(ToQRect(row.geometry));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // A new text repaints only the contents, so rows under a button are left out of them:
    // the counters' bottom row, never inked, lies under Command1, which would otherwise be
    // repainted with every count.
    label->setContentsMargins(0, 0, 0, RowsUnderButtons(row.geometry));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToColor(row.background));
    if (row.textColour) {
        palette.setColor(QPalette::WindowText, ToColor(*row.textColour));
    }
    label->setPalette(palette);
    label->setFont(TableFont(row.font));
    return label;
}

LineWidget* BuildLine(const LineRow& row, QWidget* parent) {
    auto* line = new LineWidget(parent);
    line->setObjectName(ToQString(row.name));
    line->setGeometry(std::min(row.x1, row.x2), std::min(row.y1, row.y2),
                      std::abs(row.x2 - row.x1) + 1, std::abs(row.y2 - row.y1) + 1);
    return line;
}

// A button, enabled as its flag opens in `record`.
WrapButton* BuildButton(const ButtonRow& row, const game::GameState& record, QWidget* parent) {
    auto* button = new WrapButton(ToQString(row.caption), parent);
    button->setObjectName(ToQString(row.name));
    button->setGeometry(ToQRect(row.geometry));
    button->setEnabled(row.enabledBy == nullptr || record.*row.enabledBy);
    button->setFont(TableFont(DefaultFont));
    // Without a cursor of its own a button would show the window's hook.
    button->setCursor(row.cursor == Cursor::Fish ? FishCursor(parent->devicePixelRatioF())
                                                 : QCursor(Qt::ArrowCursor));
    return button;
}

QLineEdit* BuildTextBox(const TextBoxRow& row, QWidget* parent) {
    auto* box = new QLineEdit(ToQString(row.text), parent);
    box->setObjectName(ToQString(row.name));
    box->setGeometry(ToQRect(row.geometry));
    box->setMaxLength(CheatBoxMaxLength);
    box->setFont(TableFont(DefaultFont));
    new BoundedUndo(box, CheatBoxUndoBudget);
    return box;
}

QTimer* BuildTimer(const TimerRow& row, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(ToQString(row.name));
    timer->setTimerType(row.precise ? Qt::PreciseTimer : platform::PollTimerType());
    timer->setInterval(row.periodMs);
    if (row.runningAtStart) {
        timer->start();
    }
    return timer;
}

// Whether `now` differs from what is on screen, `shown`; if so, notes it as shown.
template <typename T>
bool Take(const T& now, T& shown) {
    if (now == shown) {
        return false;
    }
    shown = now;
    return true;
}

// Starts or stops a timer to follow its flag; starting a running timer would restart its
// period. The timer is its own record of whether it runs.
void Follow(QTimer* timer, bool running) {
    if (running && !timer->isActive()) {
        timer->start();
    } else if (!running && timer->isActive()) {
        timer->stop();
    }
}

}  // namespace

GameWindow::GameWindow(const QString& decimalSeparator, QWidget* parent) : QWidget(parent) {
    setObjectName(ToQString(MainWindow.name));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    InstallAccessibility();
    state_.DecimalSeparator = game::QuantitySeparator(decimalSeparator.toStdString());
    // The screen starts as the opening record; each control built below notes what it shows.
    shown_ = state_;

    resize(DesignClientWidth, DesignClientHeight);
    setCursor(HookCursor(devicePixelRatioF()));
    buildControls();
    bindControls();
    stackControls();
    chainFocus();
    connectEvents();
    setWindowTitle(ToQString(shown_.*MainWindow.caption));

    handle(game::StartGame);
    // The client width, not the outer one, so the result does not depend on the frame.
    setGeometry(ClientLeft, ClientTop, OpenClientWidth, DesignClientHeight);
    widget(FirstFocus)->setFocus();
}

void GameWindow::buildControls() {
    background_ = BuildBackground(Background, this);
    for (std::size_t i = 0; i < FishPictures.size(); ++i) {
        fish_[i] = BuildPicture(FishPictures[i], this);
        fish_[i]->hide();
        shown_.PictureShown[i] = false;
    }
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        labels_[i] = BuildLabel(Labels[i], this);
        if (Labels[i].field != nullptr) {
            shown_.*Labels[i].field = Labels[i].text;
        }
    }
    // A screen reader names each number by its caption: "labelled by", and the caption as
    // the number's description, while the number itself stays its name.
    for (const CaptionRow& row : Captions) {
        QLabel* caption = labels_[row.captionLabel];
        caption->setBuddy(labels_[row.valueLabel]);
        labels_[row.valueLabel]->setAccessibleDescription(caption->text());
    }
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        lines_[i] = BuildLine(Lines[i], this);
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        buttons_[i] = BuildButton(Buttons[i], shown_, this);
    }
    cheatBox_ = BuildTextBox(TextBox, this);
    for (std::size_t i = 0; i < Timers.size(); ++i) {
        timers_[i] = BuildTimer(Timers[i], this);
    }
}

void GameWindow::bindControls() {
    using Kind = Binding::Kind;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        if (Labels[i].field != nullptr) {
            bindings_.push_back(
                {.kind = Kind::Text, .control = labels_[i], .text = Labels[i].field});
        }
    }
    bindings_.push_back({.kind = Kind::Pictures});
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i].enabledBy != nullptr) {
            bindings_.push_back(
                {.kind = Kind::Enabled, .control = buttons_[i], .flag = Buttons[i].enabledBy});
        }
    }
    bindings_.push_back({.kind = Kind::Caption, .control = this, .text = MainWindow.caption});
    bindings_.push_back({.kind = Kind::Box,
                         .control = cheatBox_,
                         .text = TextBox.field,
                         .rewrites = TextBox.rewrites});
    for (std::size_t i = 0; i < Timers.size(); ++i) {
        if (Timers[i].runningWhile != nullptr) {
            bindings_.push_back(
                {.kind = Kind::Timer, .control = timers_[i], .flag = Timers[i].runningWhile});
        }
    }
}

QWidget* GameWindow::widget(ControlRef ref) const {
    switch (ref.kind) {
        case ControlKind::Button:
            return buttons_[ref.index];
        case ControlKind::Label:
            return labels_[ref.index];
        case ControlKind::Picture:
            return fish_[ref.index];
        case ControlKind::Background:
            return background_;
        case ControlKind::Line:
            return lines_[ref.index];
        case ControlKind::TextBox:
            return cheatBox_;
    }
    return nullptr;
}

void GameWindow::stackControls() {
    // raise() puts a control on top, so go from the bottom up.
    for (auto ref = LowerStackTopDown.rbegin(); ref != LowerStackTopDown.rend(); ++ref) {
        widget(*ref)->raise();
    }
    for (auto ref = UpperStackTopDown.rbegin(); ref != UpperStackTopDown.rend(); ++ref) {
        widget(*ref)->raise();
    }
}

void GameWindow::chainFocus() {
    for (std::size_t i = 1; i < TabOrder.size(); ++i) {
        setTabOrder(widget(TabOrder[i - 1]), widget(TabOrder[i]));
    }
}

template <typename Sender, typename Signal>
void GameWindow::connectAction(Sender* sender, Signal signal, const Action& action, Due due) {
    // Resolved here, once, rather than on every tick.
    std::visit(
        Overloaded{
            [](std::monostate) {},
            [&](Rule rule) {
                connect(sender, signal, this, [this, rule, due] {
                    if (due == nullptr || due(state_)) {
                        handle(rule);
                    }
                });
            },
            [&](DrawingRule rule) {
                connect(sender, signal, this, [this, rule, due] {
                    if (due == nullptr || due(state_)) {
                        handle([this, rule](game::GameState& s) { return rule(s, random_); });
                    }
                });
            },
            [&](Service service) {
                connect(sender, signal, this, [this, service] {
                    handle([service](game::GameState&) { return service(); });
                });
            },
        },
        action);
}

void GameWindow::connectEvents() {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        connectAction(buttons_[i], &QPushButton::clicked, Buttons[i].click);
    }
    for (std::size_t i = 0; i < FishPictures.size(); ++i) {
        if (const int k = FishPictures[i].catchIndex; k > 0) {
            connect(fish_[i], &PictureWidget::clicked, this, [this, k] {
                handle([k](game::GameState& s) { return game::CatchFish(s, k); });
            });
        }
    }
    for (std::size_t i = 0; i < Timers.size(); ++i) {
        connectAction(timers_[i], &QTimer::timeout, Timers[i].tick, Timers[i].due);
    }
    // textEdited covers typing and pasting, but not the window's own setText.
    connect(cheatBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        handle([&text](game::GameState& s) -> game::Message {
            s.*TextBox.field = text.toStdString();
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
    using Kind = Binding::Kind;
    for (const Binding& b : bindings_) {
        switch (b.kind) {
            case Kind::Text:
                if (Take(state_.*b.text, shown_.*b.text)) {
                    static_cast<QLabel*>(b.control)->setText(ToQString(state_.*b.text));
                }
                break;
            case Kind::Pictures:
                // One comparison for all ten while none changed, then only the changed ones.
                if (state_.PictureShown != shown_.PictureShown) {
                    for (std::size_t i = 0; i < fish_.size(); ++i) {
                        if (Take(state_.PictureShown[i], shown_.PictureShown[i])) {
                            fish_[i]->setVisible(state_.PictureShown[i]);
                        }
                    }
                }
                break;
            case Kind::Enabled:
                if (Take(state_.*b.flag, shown_.*b.flag)) {
                    static_cast<QWidget*>(b.control)->setEnabled(state_.*b.flag);
                }
                break;
            case Kind::Caption:
                if (Take(state_.*b.text, shown_.*b.text)) {
                    static_cast<QWidget*>(b.control)->setWindowTitle(ToQString(state_.*b.text));
                }
                break;
            case Kind::Box:
                // Only a rule's rewrite goes back into the box: its text may be long, and
                // comparing it on every tick would cost in proportion.
                if (Take(state_.*b.rewrites, shown_.*b.rewrites)) {
                    static_cast<QLineEdit*>(b.control)->setText(ToQString(state_.*b.text));
                }
                break;
            case Kind::Timer:
                Follow(static_cast<QTimer*>(b.control), state_.*b.flag);
                break;
        }
    }
}

void GameWindow::showMessage(std::string_view text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, ToQString(MessageTitle),
                                             ToQString(text), QMessageBox::Ok, this);
    StyleMessageBox(*box);
    if (boxWait_ == BoxWait::NestedLoop) {
        // exec() runs a nested event loop and the timers keep ticking behind the box: fishing
        // and drying go on, and "out of worms" may open a second box over this one. That is
        // safe because every handler has finished changing the record and putting it on
        // screen before it gets here, and does nothing once the box is closed.
        box->exec();
        return;
    }
    // The same without a nested loop: the box blocks the game window until it is answered,
    // and the timers tick on behind it as above.
    box->setWindowModality(Qt::ApplicationModal);
    connect(box.get(), &QDialog::finished, box.get(), &QObject::deleteLater);
    // The box beneath, if any, is the one to answer next, as when a nested loop returns to it.
    connect(box.get(), &QDialog::finished, this, [] {
        if (QWidget* next = QApplication::activeModalWidget()) {
            next->activateWindow();
        }
    });
    box->show();
    // A box opened over another one goes on top of it, where exec() would put it: the window
    // system may have put the box it blocks there instead.
    box->raise();
    box->activateWindow();
    // The window owns it until it is answered.
    (void)box.release();
}

void GameWindow::paintEvent(QPaintEvent*) {
    // Only shows where the reef photograph does not reach, if ever.
    QPainter painter(this);
    painter.fillRect(rect(), ToColor(WindowBackground));
}

}  // namespace window
