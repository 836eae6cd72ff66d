// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor with text. Every place, text, colour and face is written out here rather than
// read from the game's tables, so that the floor stays plain Qt whatever the game does.
#include "text_floor_window.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRandomGenerator>
#include <QResource>
#include <QScreen>
#include <QThread>
#include <iterator>

#include "artwork.h"
#include "timers.h"

namespace floorwin {

namespace {

constexpr int ClientX = 4;
constexpr int ClientY = 39;
constexpr int ClientWidth = 672;
constexpr int ClientHeight = 520;
constexpr int ReefX = -48;
constexpr int ReefY = -88;
const char* const ReefFile = assets::ReefPicture.path;

// The face of every text, the one the game embeds.
constexpr const char* Face = "Liberation Sans";
constexpr double DefaultPoints = 8;

// Point sizes as at 96 dpi, whatever the screen's logical DPI, so that texts fill their
// widgets in pixels as the game's do.
QFont Font(double points, bool bold) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr && screen->logicalDotsPerInchY() > 0
                           ? screen->logicalDotsPerInchY()
                           : 96.0;
    QFont font(QString::fromLatin1(Face));
    font.setPointSizeF(points * 96.0 / dpi);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

struct Place {
    int x, y, w, h;
};

// A stock button draws its caption on one line; the breaks are where the game's fall.
struct ButtonPlan {
    Place place;
    const char* text;
};

// Top of the stack first; the ones at x = 680 lie beyond the window's right edge, as the
// game's do once it has opened.
constexpr ButtonPlan Buttons[] = {
    {{544, 488, 129, 33}, "Посетить сайт и найти\nтам мульты и игры"},
    {{680, 136, 113, 33}, "Банк"},
    {{536, 336, 129, 41}, "Показать доп. действия"},
    {{680, 488, 113, 33}, "Настройки"},
    {{680, 96, 113, 33}, "Казино"},
    {{680, 40, 113, 49}, "Купить разные\nприбамбасы для\nрыбалки"},
    {{680, 0, 113, 33}, "Рынок"},
    {{536, 112, 129, 33}, "Продажа воблы\n(1вобла- 15$)"},
    {{544, 192, 121, 25}, "Купить соль (1кг -30$) "},
    {{544, 160, 121, 33}, "Засушить воблу\n(1рыбка-0.1кг соли)"},
    {{544, 464, 129, 25}, "Уйти с рыбалки"},
    {{536, 80, 129, 33}, "Продажа пойманых рыб\n(1рыбка - 5$)"},
    {{536, 48, 129, 33}, "Закупка червей(10чер. -\n10$)"},
    {{544, 440, 129, 25}, "Пойти на рыбалку"},
};
constexpr int LeaveButton = 10;
constexpr int GoButton = 13;

struct LabelPlan {
    Place place;
    const char* text;
    QRgb background;
    QRgb ink;  // 0: black, the palette's text colour
    double points;
    bool bold;
    int underButton;  // rows at the bottom that a button covers
};

constexpr LabelPlan Labels[] = {
    {{552, 0, 113, 17}, "Бюджет:", 0x00FFFF, 0, DefaultPoints, false, 0},
    {{552, 16, 113, 33}, "120", 0x00FFFF, 0xFF0000, 24, true, 0},
    {{544, 216, 121, 17}, "Время на засушку:", 0xFFFF00, 0, DefaultPoints, false, 0},
    {{544, 232, 121, 25}, "0", 0xFFFF00, 0xFF0000, 13.5, true, 0},
    {{544, 256, 121, 17}, "Кол-во воблы:", 0xFF8080, 0, DefaultPoints, false, 0},
    {{544, 272, 121, 25}, "0", 0xFF8080, 0xFFFF00, 13.5, true, 0},
    {{544, 296, 121, 17}, "Кол-во соли:", 0x00C0C0, 0, DefaultPoints, false, 0},
    {{544, 312, 121, 25}, "0", 0x00C0C0, 0xC000C0, 13.5, true, 0},
    {{544, 376, 57, 33}, "Поймано рыб:", 0x00C0C0, 0, DefaultPoints, false, 0},
    {{616, 376, 57, 33}, "Черви:", 0x00C0C0, 0, DefaultPoints, false, 0},
    {{544, 408, 57, 33}, "0", 0x80FFFF, 0, 24, true, 1},
    {{616, 408, 57, 33}, "50", 0xFF8000, 0, 24, true, 1},
};
constexpr int WormCounter = 11;

// The black rules between the groups of controls, one pixel wide.
constexpr Place Rules[] = {
    {672, 0, 1, 529}, {528, 152, 145, 1}, {528, 336, 145, 1}, {528, 376, 145, 1}, {528, 0, 1, 521},
};

// The cheat box, beyond the window's bottom edge as the game's is once it has opened.
constexpr Place CheatBox{560, 528, 113, 21};
constexpr const char* CheatBoxText = "cheat form";

// The three fish pictures, and which one each fish shows, stretched to its place or not.
const char* const FishFiles[] = {assets::YellowFishPicture.path, assets::RedFishPicture.path,
                                 assets::BlueGreenFishPicture.path};
struct FishPlan {
    Place place;
    int picture;
    bool stretched;
};
constexpr FishPlan Fish[] = {
    {{192, 320, 165, 104}, 0, true}, {{256, 112, 300, 115}, 1, false},
    {{80, 424, 152, 95}, 0, true},   {{376, 296, 117, 56}, 2, true},
    {{16, 32, 200, 60}, 2, false},   {{320, 392, 300, 115}, 1, false},
    {{56, 128, 172, 115}, 1, true},  {{152, 224, 200, 76}, 2, true},
    {{24, 312, 188, 85}, 1, true},   {{288, 16, 168, 124}, 0, true},
};

// Decoded into an image and made a pixmap from it: loading a pixmap by file name would keep a
// second copy in Qt's pixmap cache.
QPixmap Decode(const char* path) {
    return QPixmap::fromImage(QImage(QString::fromLatin1(path)));
}

// Read in place from the program's image: registering a face by its resource name would copy
// it into memory, and again for every font engine that draws with it.
void AddFace(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
}

}  // namespace

void FloorPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(0, 0, pixmap_);
    }
}

FloorReef::FloorReef(QWidget* parent) : FloorPicture(parent) {
    resize(QImageReader(QString::fromLatin1(ReefFile)).size());
#if QT_CONFIG(thread)
    decoding_.reset(QThread::create([this] { decoded_.load(QString::fromLatin1(ReefFile)); }));
    decoding_->start();
#endif
}

FloorReef::~FloorReef() {
    if (decoding_) {
        decoding_->wait();
    }
}

void FloorReef::paintEvent(QPaintEvent* event) {
    if (!taken_) {
        taken_ = true;
        // A Qt without threads (the browser's) decodes it here.
        if (decoding_) {
            decoding_->wait();
            decoding_.reset();
        } else {
            decoded_.load(QString::fromLatin1(ReefFile));
        }
        setPixmap(QPixmap::fromImage(std::move(decoded_)));
    }
    FloorPicture::paintEvent(event);
}

void TextFloorWindow::LoadFaces() {
    AddFace(assets::SansRegular);
    AddFace(assets::SansBold);
    QApplication::setFont(Font(DefaultPoints, false));
}

TextFloorWindow::TextFloorWindow(QWidget* parent) : QWidget(parent), reef_(new FloorReef(this)) {
    setWindowTitle(QStringLiteral("text floor"));
    setGeometry(ClientX, ClientY, ClientWidth, ClientHeight);
    reef_->move(ReefX, ReefY);

    // Created bottom up: the fish over the reef, the rules and labels over the fish, the buttons
    // on top.
    for (int i = 0; i < FishCount; ++i) {
        const FishPlan& plan = Fish[i];
        auto* fish = new FloorPicture(this);
        fish->setGeometry(plan.place.x, plan.place.y, plan.place.w, plan.place.h);
        fish->hide();
        fish_[i] = fish;
    }
    for (const Place& place : Rules) {
        auto* rule = new QWidget(this);
        rule->setGeometry(place.x, place.y, place.w, place.h);
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, Qt::black);
        rule->setPalette(palette);
    }
    for (const LabelPlan& plan : Labels) {
        auto* label = new QLabel(QString::fromUtf8(plan.text), this);
        label->setGeometry(plan.place.x, plan.place.y, plan.place.w, plan.place.h);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // A count's new text then repaints only the label, not the button over its last row.
        label->setContentsMargins(0, 0, 0, plan.underButton);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(plan.background));
        palette.setColor(QPalette::WindowText, QColor::fromRgb(plan.ink));
        label->setPalette(palette);
        label->setFont(Font(plan.points, plan.bold));
        if (&plan == &Labels[WormCounter]) {
            wormCounter_ = label;
        }
    }
    auto* cheatBox = new QLineEdit(QString::fromLatin1(CheatBoxText), this);
    cheatBox->setGeometry(CheatBox.x, CheatBox.y, CheatBox.w, CheatBox.h);
    for (int i = static_cast<int>(std::size(Buttons)) - 1; i >= 0; --i) {
        const ButtonPlan& plan = Buttons[i];
        auto* button = new QPushButton(QString::fromUtf8(plan.text), this);
        button->setGeometry(plan.place.x, plan.place.y, plan.place.w, plan.place.h);
        if (i == GoButton) {
            go_ = button;
        } else if (i == LeaveButton) {
            leave_ = button;
            button->setEnabled(false);
        }
    }
    connect(go_, &QPushButton::clicked, this, &TextFloorWindow::GoFishing);
    go_->setFocus();

    using Slot = void (TextFloorWindow::*)();
    // The bare floor's timers: the game's periods and types, running throughout.
    const struct {
        int ms;
        bool precise;
        Slot slot;
    } plan[4] = {{1, false, &TextFloorWindow::Tick1ms},
                 {10, false, &TextFloorWindow::Tick10ms},
                 {300, true, &TextFloorWindow::Tick300ms},
                 {1000, true, &TextFloorWindow::Tick1000ms}};
    for (int i = 0; i < 4; ++i) {
        timers_[i].setTimerType(plan[i].precise ? Qt::PreciseTimer : platform::PollTimerType());
        timers_[i].setInterval(plan[i].ms);
        connect(&timers_[i], &QTimer::timeout, this, plan[i].slot);
        timers_[i].start();
    }
}

void TextFloorWindow::paintEvent(QPaintEvent*) {
    // The fish are decoded once the first frame is drawn, as the game decodes them, so that
    // they weigh on the memory but not on the start-up.
    if (!fishLoaded_) {
        fishLoaded_ = true;
        QTimer::singleShot(0, this, &TextFloorWindow::LoadFish);
    }
}

void TextFloorWindow::LoadFish() {
    // Each picture decoded once, and scaled once for each fish that shows it stretched.
    QPixmap pictures[std::size(FishFiles)];
    for (std::size_t i = 0; i < std::size(FishFiles); ++i) {
        pictures[i] = Decode(FishFiles[i]);
    }
    for (int i = 0; i < FishCount; ++i) {
        const FishPlan& plan = Fish[i];
        const QPixmap& natural = pictures[plan.picture];
        fish_[i]->setPixmap(plan.stretched
                                ? natural.scaled(plan.place.w, plan.place.h, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation)
                                : natural);
    }
}

void TextFloorWindow::GoFishing() {
    fishing_ = true;
    go_->setEnabled(false);
    leave_->setEnabled(true);
}

void TextFloorWindow::Tick10ms() {
    if (wormsShown_ != worms_) {
        wormsShown_ = worms_;
        wormCounter_->setText(QString::number(worms_));
    }
}

void TextFloorWindow::Tick300ms() {
    if (!fishing_) {
        return;
    }
    if (shownFish_ >= 0) {
        fish_[shownFish_]->hide();
        shownFish_ = -1;
    }
    if (worms_ == 0) {
        fishing_ = false;
        return;
    }
    --worms_;
    shownFish_ = QRandomGenerator::global()->bounded(FishCount);
    fish_[shownFish_]->show();
}

}  // namespace floorwin
