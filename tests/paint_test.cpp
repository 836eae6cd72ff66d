// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window paints: on its own thread, pictures loaded before a tick needs them, one look
// at a time, and button captions drawn as the style draws them.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_window.h"
#include "layout.h"
#include "picture.h"
#include "window_fixture.h"
#include "wrap_button.h"

namespace window_test {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shows every fish once and lets each change reach the screen.
void ShowEveryFish(window::GameWindow& window) {
    for (const window::PictureRow& row : window::FishPictures) {
        QWidget* fish = Find<QWidget>(window, std::string(row.name).c_str());
        fish->show();
        QTest::qWait(1);
        fish->hide();
        QTest::qWait(1);
    }
}

// Qt's raster engine hands some drawing to a pool of threads; the game draws on one.
TEST(PaintTest, OpeningAndShowingTheFishStartNoThread) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists()) {
        GTEST_SKIP() << "threads are counted in /proc";
    }
    const auto count = [&tasks] {
        return tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const auto before = count();
    window::GameWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ShowEveryFish(window);
    window.resize(900, 700);
    QTest::qWait(20);
    EXPECT_LE(count(), before);
}

// The fish hidden at the start are not loaded while the window is built, but soon after it
// has shown, before a first tick could show one.
TEST(PaintTest, HiddenFishAreLoadedAfterTheFirstFrame) {
    window::GameWindow window;
    const auto pictures = window.findChildren<window::PictureWidget*>();
    ASSERT_EQ(pictures.size(), window::FishPictures.size() + 1);
    for (const window::PictureWidget* picture : pictures) {
        EXPECT_FALSE(picture->loaded()) << picture->objectName().toStdString();
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto allLoaded = [&pictures] {
        for (const window::PictureWidget* picture : pictures) {
            if (!picture->loaded()) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allLoaded, 5000));
    for (const window::PictureRow& row : window::FishPictures) {
        EXPECT_FALSE(Find<QWidget>(window, std::string(row.name).c_str())->isVisible());
    }
}

// Loading a fish loads the fish of its look and no other, from one decoding: two of the same
// look and size share one pixmap, so the red fish at natural size is held once.
TEST(PaintTest, AFishLoadsWithItsLookAndSharesItsPixmap) {
    window::GameWindow window;
    std::vector<std::vector<const window::PictureWidget*>> looks;
    std::map<const char*, std::size_t> lookOf;
    for (const window::PictureRow& row : window::FishPictures) {
        const auto [at, added] = lookOf.try_emplace(row.picture->path, looks.size());
        if (added) {
            looks.emplace_back();
        }
        looks[at->second].push_back(
            Find<window::PictureWidget>(window, std::string(row.name).c_str()));
    }
    ASSERT_EQ(looks.size(), 3U);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        looks[i].back()->pixmap();
        for (std::size_t j = 0; j < looks.size(); ++j) {
            for (const window::PictureWidget* picture : looks[j]) {
                EXPECT_EQ(picture->loaded(), j <= i)
                    << "after loading " << looks[i].back()->objectName().toStdString() << ": "
                    << picture->objectName().toStdString();
            }
        }
    }
    const auto* label2 = Find<window::PictureWidget>(window, "label2");
    const auto* image2 = Find<window::PictureWidget>(window, "Image2");
    EXPECT_EQ(label2->pixmap().cacheKey(), image2->pixmap().cacheKey());
    EXPECT_NE(label2->pixmap().cacheKey(),
              Find<window::PictureWidget>(window, "Image3")->pixmap().cacheKey());
}

// The reef decoded ahead is what the window shows, taken once, by the window's first paint,
// and the thread that decoded it has ended by then.
TEST(PaintTest, TheReefDecodedAheadIsTheOneShown) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const auto before = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    window::GameWindow window;
    const qreal ratio = window.devicePixelRatioF();
    const window::DecodeAhead reef(assets::ReefPicture, ratio);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window::DecodeAhead::Take(assets::ReefPicture, ratio).isNull())
        << "the window decoded the reef itself";
    const QImage expected(
        Q(ratio > 1.0 ? assets::ReefPicture.doubleSizePath : assets::ReefPicture.path));
    EXPECT_EQ(Find<window::PictureWidget>(window, "Image1")->pixmap().toImage(),
              expected.convertToFormat(QImage::Format_RGB32));
    if (tasks.exists()) {
        EXPECT_EQ(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before);
    }
}

// Only the picture decoded ahead at a ratio that picks the same file is handed out, once; a
// question about the same picture at another ratio ends the decoding ahead, one about another
// picture leaves it be, and a second decoding ahead is not started beside the first.
TEST(PaintTest, APictureDecodedAheadIsHandedOutOnlyAsDecoded) {
    struct Case {
        const char* what;
        const assets::Picture* asked;
        qreal ratio;
        bool handedOut;
        bool leftForLater;
    };
    for (const Case& c : {Case{"same picture and ratio", &assets::ReefPicture, 1.0, true, false},
                          Case{"a ratio of the same file", &assets::ReefPicture, 0.75, true, false},
                          Case{"another ratio", &assets::ReefPicture, 2.0, false, false},
                          Case{"another picture", &assets::YellowFishPicture, 1.0, false, true}}) {
        const window::DecodeAhead reef(assets::ReefPicture, 1.0);
        const window::DecodeAhead second(assets::YellowFishPicture, 1.0);
        const QImage image = window::DecodeAhead::Take(*c.asked, c.ratio);
        EXPECT_EQ(!image.isNull(), c.handedOut) << c.what;
        if (c.handedOut) {
            EXPECT_EQ(image.size(), QSize(assets::ReefPicture.width, assets::ReefPicture.height));
        }
        EXPECT_TRUE(window::DecodeAhead::Take(assets::YellowFishPicture, 1.0).isNull()) << c.what;
        EXPECT_EQ(!window::DecodeAhead::Take(assets::ReefPicture, 1.0).isNull(), c.leftForLater)
            << c.what;
    }
}

// The button as it was drawn before it kept its layout: bevel and caption by the style.
class StyleDrawnButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(area, window::WrapButton::CaptionFlags, option.palette, isEnabled(),
                             text(), QPalette::ButtonText);
    }
};

QImage Rendered(QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// Every button's caption, enabled and disabled, and again after its caption, font and size
// change, is drawn with the same pixels as the style's own text drawing gives.
TEST_F(WindowTest, ButtonCaptionsLookAsTheStyleDrawsThem) {
    w().setFocus();
    StyleDrawnButton reference(&w());
    reference.move(0, 600);
    reference.show();
    const auto expectSame = [&reference](window::WrapButton* button, const char* when) {
        reference.setText(button->text());
        reference.setFont(button->font());
        reference.resize(button->size());
        reference.setEnabled(button->isEnabled());
        const std::string name = button->objectName().toStdString();
        ASSERT_FALSE(button->hasFocus()) << name;
        EXPECT_TRUE(Rendered(button) == Rendered(&reference)) << name << " " << when;
    };
    for (const window::ButtonRow& row : window::Buttons) {
        auto* button = Find<window::WrapButton>(w(), std::string(row.name).c_str());
        const bool enabled = button->isEnabled();
        button->setEnabled(true);
        expectSame(button, "enabled");
        button->setEnabled(false);
        expectSame(button, "disabled");
        button->setEnabled(enabled);
    }
    auto* button = Find<window::WrapButton>(w(), "Command1");
    expectSame(button, "before any change");
    button->setText(Q(window::Buttons[7].caption));
    expectSame(button, "with a two-line caption");
    QFont bigger = button->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    button->setFont(bigger);
    expectSame(button, "in a bigger font");
    button->resize(80, 60);
    expectSame(button, "narrower and taller");
    button->setText(QString());
    expectSame(button, "with no caption");
}

}  // namespace
}  // namespace window_test
