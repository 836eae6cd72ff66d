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

}  // namespace

GameWindow::GameWindow(const QString& decimalSeparator, QWidget* parent) : QWidget(parent) {
    setObjectName(ToQString(MainWindow.name));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    state_.DecimalSeparator = game::QuantitySeparator(decimalSeparator.toStdString());

    resize(DesignClientWidth, DesignClientHeight);
    setCursor(HookCursor(devicePixelRatioF()));
    buildControls();
    stackControls();
    chainFocus();

    handle(game::StartGame);
    // The client width, not the outer one, so the result does not depend on the frame.
    setGeometry(ClientLeft, ClientTop, OpenClientWidth, DesignClientHeight);
    widget(FirstFocus)->setFocus();
}

void GameWindow::buildControls() {
    // Each control starts as its row says, and the binding built with it notes that as shown;
    // the first render() then brings every control to the opening record.
    place(ControlKind::Background, BuildBackground(Background, this));

    for (std::size_t i = 0; i < FishPictures.size(); ++i) {
        PictureWidget* fish = BuildPicture(FishPictures[i], this);
        fish->hide();
        fish_.pictures[i] = fish;
        place(ControlKind::Picture, fish);
        if (const int k = FishPictures[i].catchIndex; k > 0) {
            connect(fish, &PictureWidget::clicked, this, [this, k] {
                handle([k](game::GameState& s) { return game::CatchFish(s, k); });
            });
        }
    }

    std::array<QLabel*, LabelCount> labels{};
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const LabelRow& row = Labels[i];
        labels[i] = BuildLabel(row, this);
        place(ControlKind::Label, labels[i]);
        if (row.field != nullptr) {
            labels_.push_back({labels[i], row.field, std::string(row.text)});
        }
    }
    // A screen reader names each number by its caption: "labelled by", and the caption as
    // the number's description, while the number itself stays its name.
    for (const CaptionRow& row : Captions) {
        QLabel* caption = labels[row.captionLabel];
        caption->setBuddy(labels[row.valueLabel]);
        labels[row.valueLabel]->setAccessibleDescription(caption->text());
    }

    for (const LineRow& row : Lines) {
        place(ControlKind::Line, BuildLine(row, this));
    }

    for (const ButtonRow& row : Buttons) {
        WrapButton* button = BuildButton(row, state_, this);
        place(ControlKind::Button, button);
        if (row.enabledBy != nullptr) {
            buttons_.push_back({button, row.enabledBy, button->isEnabled()});
        }
        connectAction(button, &QPushButton::clicked, row.click);
    }

    QLineEdit* box = BuildTextBox(TextBox, this);
    place(ControlKind::TextBox, box);
    box_ = {box, TextBox.field, std::string(TextBox.text)};
    // textEdited covers typing and pasting, but not the window's own setText.
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
        handle([this, &text](game::GameState& s) -> game::Message {
            box_.edited(s, text);
            return std::nullopt;
        });
    });

    const std::string& caption = state_.*MainWindow.caption;
    setWindowTitle(ToQString(caption));
    caption_ = {this, MainWindow.caption, caption};

    for (const TimerRow& row : Timers) {
        QTimer* timer = BuildTimer(row, this);
        if (row.runningWhile != nullptr) {
            timers_.push_back({timer, row.runningWhile});
        }
        connectAction(timer, &QTimer::timeout, row.tick, row.due);
    }
}

void GameWindow::place(ControlKind kind, QWidget* control) {
    controls_[static_cast<std::size_t>(kind)].push_back(control);
}

QWidget* GameWindow::widget(ControlRef ref) const {
    return controls_[static_cast<std::size_t>(ref.kind)][ref.index];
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

template <typename Operation>
void GameWindow::handle(Operation operation) {
    const game::Message message = operation(state_);
    render();
    if (message) {
        showMessage(*message);
    }
}

void GameWindow::render() {
    for (BoundLabel& label : labels_) {
        label.show(state_);
    }
    fish_.show(state_);
    for (BoundButton& button : buttons_) {
        button.show(state_);
    }
    caption_.show(state_);
    box_.show(state_);
    for (const BoundTimer& timer : timers_) {
        timer.show(state_);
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
    // The box beneath, if any, is the one to answer next, as when a nested loop returns to it;
    // else the game takes the keys again, which the browser's Qt leaves undone.
    connect(box.get(), &QDialog::finished, this, [this] {
        if (QWidget* next = QApplication::activeModalWidget()) {
            next->activateWindow();
        } else {
            activateWindow();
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
