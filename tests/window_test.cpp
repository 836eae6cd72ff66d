// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window driven through its real controls, timers and message boxes.
#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "artwork.h"
#include "cheat.h"
#include "fishing.h"
#include "layout.h"
#include "look.h"
#include "market.h"
#include "picture.h"
#include "side_buttons.h"
#include "site_catcher.h"
#include "text.h"
#include "window_fixture.h"
#include "wrap_button.h"

namespace window_test {
namespace {

using namespace std::chrono_literals;

using window::ToQString;

// Null gives "(none)" instead of a crash, which matters to the focus walk:
// QApplication::focusWidget() returns null when nothing holds the focus, and the comparison then
// fails with a readable name in the list.
std::string Name(const QObject* object) {
    return object == nullptr ? std::string("(none)") : object->objectName().toStdString();
}

// ---- Opening ----

TEST_F(WindowTest, OpensWithTheStartingStateOnScreen) {
    EXPECT_EQ(Label("Label10")->text(), "120");
    EXPECT_EQ(Label("Label7")->text(), "50");
    EXPECT_EQ(Label("Label6")->text(), "0");
    EXPECT_EQ(Label("Label14")->text(), "0");
    EXPECT_EQ(Label("Label12")->text(), "0");
    EXPECT_EQ(Label("Label17")->text(), "0");
    EXPECT_TRUE(Button("Command1")->isEnabled());
    EXPECT_FALSE(Button("Command4")->isEnabled());
    // Pictures are counted from 1 here and in the tests below; Picture() subtracts one before it
    // indexes the FishPictures table, so 0 is out of range.
    for (int i = 1; i <= game::PictureCount; ++i) {
        EXPECT_FALSE(Picture(i)->isVisible()) << i;
    }
    EXPECT_TRUE(Control("Image1")->isVisible());
    EXPECT_EQ(Find<QLineEdit>(w(), "Text1")->text(), "cheat form");
    EXPECT_EQ(w().windowTitle(), ToQString(game::DesignCaption));
    EXPECT_EQ(w().objectName(), "Form1");
    // The window's own focusWidget() names the child that has the focus or would get it on
    // activation, so this holds even when the platform has not made the window active. The Tab
    // test asks QApplication instead and has to wait for activation first.
    EXPECT_EQ(w().focusWidget(), Button("Command1"));
    EXPECT_EQ(s().Fish, 0);
    EXPECT_EQ(s().Worms, 50);
}

// Checks that the opening size, not hiding, keeps the inert controls out of view. The client area
// covers x from 0 to 671, and the five buttons start at x = 680, so they stay visible widgets that
// come into sight once the window is widened; later tests do just that.
TEST_F(WindowTest, OpensNarrowedAtItsPlaceWithTheInertButtonsOutOfView) {
    EXPECT_EQ(w().geometry(), QRect(4, 39, 672, 520));
    for (const char* name : {"Command9", "Command10", "Command11", "Command12", "Command15"}) {
        EXPECT_FALSE(w().rect().intersects(Control(name)->geometry())) << name;
    }
    // Text1 lies within the window's width but below its bottom edge: it starts at y = 528 while
    // the client area is 520 high. That is why it is compared with the height, apart from the
    // buttons, which lie to the right.
    EXPECT_GE(Control("Text1")->y(), w().height());
    // The photograph covers the whole client area, also when widened to the design size.
    EXPECT_TRUE(Control("Image1")->geometry().contains(QRect(0, 0, 798, 520)));

    // There is no maximize button, yet the window must stay resizable: a fixed-size hint or a
    // minimum size would get in the way of widening or narrowing it. The tests that bring the
    // inert buttons into view rely on that.
    const Qt::WindowFlags flags = w().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(w().minimumSize(), QSize(0, 0));
}

// The timers that only poll ride Windows' standard window timer; elsewhere Qt would make a
// coarse timer this short precise anyway, and they stay precise.
#ifdef Q_OS_WIN
constexpr Qt::TimerType PollingType = Qt::CoarseTimer;
#else
constexpr Qt::TimerType PollingType = Qt::PreciseTimer;
#endif

// Read right after opening, before any trip or drying, so Timer1 and Timer3 must be stopped here.
// They start with their own operations, while Timer2 and Timer4 run from the start.
TEST_F(WindowTest, TimersHaveTheirPeriodsTypesAndOnlyTheAlwaysOnOnesRun) {
    struct Case {
        const char* name;
        int period;
        bool running;
        Qt::TimerType type;
    };
    // Periods are in milliseconds. Other tests build on Timer1's 300: one waits 400 ms to outlast
    // a period, another expects at most 250 ms to remain after a 60 ms sleep. A change here has to
    // be carried over to them.
    for (const Case& c :
         {Case{"Timer1", 300, false, Qt::PreciseTimer}, Case{"Timer2", 10, true, PollingType},
          Case{"Timer3", 1000, false, Qt::PreciseTimer}, Case{"Timer4", 1, true, PollingType}}) {
        QTimer* timer = Timer(c.name);
        EXPECT_EQ(timer->interval(), c.period) << c.name;
        EXPECT_EQ(timer->isActive(), c.running) << c.name;
        EXPECT_EQ(timer->timerType(), c.type) << c.name;
    }
}

// A coarse timer of 1 ms that Qt turned into a multimedia timer would tick about a thousand
// times a second; a window timer ticks at most every 10 ms. Both polling timers still tick.
TEST_F(WindowTest, OnWindowsThePollingTimersTickNoFasterThanAWindowTimer) {
#ifndef Q_OS_WIN
    // GTEST_SKIP returns from the test body, so elsewhere the code below is still compiled but
    // does not run.
    GTEST_SKIP() << "Windows' window timers only";
#endif
    // In 600 ms a timer held to one tick every 10 ms gives about 60 ticks, and the upper bound
    // works out at 60 + 6 = 66. A true 1 ms timer would give several hundred, so the two cases
    // cannot be confused.
    constexpr int WaitMs = 600;
    for (const char* name : {"Timer2", "Timer4"}) {
        int ticks = 0;
        // The connection is kept so that it can be cut before the loop turn ends: the lambda holds
        // a reference to ticks, which goes out of scope there while the timer goes on ticking.
        const QMetaObject::Connection counting =
            QObject::connect(Timer(name), &QTimer::timeout, [&ticks] { ++ticks; });
        QTest::qWait(WaitMs);
        QObject::disconnect(counting);
        // A tenth over, for a tick already due as the wait began and a late first one.
        EXPECT_LE(ticks, WaitMs / 10 + WaitMs / 100) << name;
        // The lower bound is loose on purpose, so that a busy machine passes while a timer that
        // has stopped or nearly stopped does not.
        EXPECT_GE(ticks, 5) << name;
    }
}

// Places, texts and colours as the game has them, written out rather than read from the
// tables, so that a wrong row fails here.
TEST_F(WindowTest, EveryControlHasItsPlaceTextAndColours) {
    struct ButtonCase {
        const char* name;
        QRect rect;
        const char* caption;
    };
    for (const ButtonCase& c : {
             ButtonCase{"Command1", {544, 440, 129, 25}, "Пойти на рыбалку"},
             ButtonCase{"Command2", {536, 48, 129, 33}, "Закупка червей(10чер. - 10$)"},
             ButtonCase{"Command3", {536, 80, 129, 33}, "Продажа пойманых рыб (1рыбка - 5$)"},
             ButtonCase{"Command4", {544, 464, 129, 25}, "Уйти с рыбалки"},
             ButtonCase{"Command5", {544, 160, 121, 33}, "Засушить воблу (1рыбка-0.1кг соли)"},
             ButtonCase{"Command6", {544, 192, 121, 25}, "Купить соль (1кг -30$) "},
             ButtonCase{"Command7", {536, 112, 129, 33}, "Продажа воблы (1вобла- 15$)"},
             ButtonCase{"Command8", {544, 488, 129, 33}, "Посетить сайт и найти там мульты и игры"},
             ButtonCase{"Command13", {536, 336, 129, 41}, "Показать доп. действия"},
             ButtonCase{"Command9", {680, 0, 113, 33}, "Рынок"},
             ButtonCase{"Command10", {680, 40, 113, 49}, "Купить разные прибамбасы для рыбалки"},
             ButtonCase{"Command11", {680, 96, 113, 33}, "Казино"},
             ButtonCase{"Command15", {680, 136, 113, 33}, "Банк"},
             ButtonCase{"Command12", {680, 488, 113, 33}, "Настройки"},
         }) {
        QPushButton* button = Button(c.name);
        // A missing button ends the test here, before its geometry and text are read through a
        // null pointer.
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->geometry(), c.rect) << c.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    // The same number as the rows above, so a button added to the window without a row here fails,
    // which the loop alone would not notice.
    EXPECT_EQ(w().findChildren<QPushButton*>().size(), 14);

    // Text colour 0: the application's own text colour.
    struct LabelCase {
        const char* name;
        QRect rect;
        const char* text;
        QRgb background;
        QRgb textColour;
    };
    // Taken from the application's palette at run time. Rows with text colour 0 are compared with
    // this value, so 0 cannot be used to demand an explicit black that differs from the
    // application's own text colour.
    const QRgb system = QApplication::palette().color(QPalette::WindowText).rgb();
    for (const LabelCase& c : {
             LabelCase{"Label11", {552, 0, 113, 17}, "Бюджет:", 0x00FFFF, 0},
             LabelCase{"Label10", {552, 16, 113, 33}, "120", 0x00FFFF, 0xFF0000},
             LabelCase{"Label15", {544, 216, 121, 17}, "Время на засушку:", 0xFFFF00, 0},
             LabelCase{"Label14", {544, 232, 121, 25}, "0", 0xFFFF00, 0xFF0000},
             LabelCase{"Label13", {544, 256, 121, 17}, "Кол-во воблы:", 0xFF8080, 0},
             LabelCase{"Label12", {544, 272, 121, 25}, "0", 0xFF8080, 0xFFFF00},
             LabelCase{"Label16", {544, 296, 121, 17}, "Кол-во соли:", 0x00C0C0, 0},
             LabelCase{"Label17", {544, 312, 121, 25}, "0", 0x00C0C0, 0xC000C0},
             LabelCase{"Label8", {544, 376, 57, 33}, "Поймано рыб:", 0x00C0C0, 0},
             LabelCase{"Label9", {616, 376, 57, 33}, "Черви:", 0x00C0C0, 0},
             LabelCase{"Label6", {544, 408, 57, 33}, "0", 0x80FFFF, 0},
             LabelCase{"Label7", {616, 408, 57, 33}, "50", 0xFF8000, 0},
         }) {
        QLabel* label = Label(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->geometry(), c.rect) << c.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        // QColor::rgb() carries the alpha in its top byte, and these colours are opaque, so
        // 0xFF000000 is added to the table's 0xRRGGBB value: 0x00FFFF is compared as 0xFF00FFFF.
        EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), 0xFF000000 | c.background)
            << c.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(),
                  c.textColour == 0 ? system : 0xFF000000 | c.textColour)
            << c.name;
    }
    for (QLabel* label : w().findChildren<QLabel*>()) {
        // Without this flag a label does not fill itself with its palette's background, and the
        // photograph beneath would show through even though the palette check above passes.
        EXPECT_TRUE(label->autoFillBackground()) << Name(label);
        EXPECT_TRUE(label->wordWrap()) << Name(label);
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop) << Name(label);
    }
    // Twelve, as in the table above. The pictures named label1 to label5 in lower case are not
    // QLabels and must not turn up in this count.
    EXPECT_EQ(w().findChildren<QLabel*>().size(), 12);

    struct PictureCase {
        const char* name;
        QRect rect;
    };
    // label2 reaches from x = 256 to 555, past Line1 at x = 528, so its right end lies under the
    // panel. The stacking and click tests depend on that overlap, so a change of this rectangle
    // can break them too.
    for (const PictureCase& c : {
             PictureCase{"label1", {192, 320, 165, 104}},
             PictureCase{"label2", {256, 112, 300, 115}},
             PictureCase{"label3", {80, 424, 152, 95}},
             PictureCase{"label4", {376, 296, 117, 56}},
             PictureCase{"label5", {16, 32, 200, 60}},
             PictureCase{"Image2", {320, 392, 300, 115}},
             PictureCase{"Image3", {56, 128, 172, 115}},
             PictureCase{"Image4", {152, 224, 200, 76}},
             PictureCase{"Image5", {24, 312, 188, 85}},
             PictureCase{"Image6", {288, 16, 168, 124}},
         }) {
        EXPECT_EQ(Control(c.name)->geometry(), c.rect) << c.name;
    }
    // Lines: one pixel across, from one end to the other.
    struct LineCase {
        const char* name;
        QRect rect;
    };
    // Both ends of a line are counted: Line1 runs from y = 0 to 520, which makes 521 pixels. Line4
    // at x = 672 is one pixel past the right edge of the opening window and comes into view when
    // it is widened.
    for (const LineCase& c :
         {LineCase{"Line1", {528, 0, 1, 521}}, LineCase{"Line4", {672, 0, 1, 529}},
          LineCase{"Line2", {528, 152, 145, 1}}, LineCase{"Line5", {528, 336, 145, 1}},
          LineCase{"Line3", {528, 376, 145, 1}}}) {
        EXPECT_EQ(Control(c.name)->geometry(), c.rect) << c.name;
    }
    EXPECT_EQ(Control("Text1")->geometry(), QRect(560, 528, 113, 21));
    // The offset matters to the transparency test: the window's point (0, 0) shows the
    // photograph's pixel (48, 88). The picture reaches x = -48 + 927 = 879 and y = -88 + 804 =
    // 716, beyond the 798 by 520 design area.
    EXPECT_EQ(Control("Image1")->geometry(), QRect(-48, -88, 927, 804));
}

// Qt keeps child widgets in stacking order, the lowest first, so children() can be compared
// directly with the list. The order has effects in play: label2 comes before Label15 and Command7,
// so those two cover its right end and take the clicks there.
TEST_F(WindowTest, StacksControlsBottomToTopAsDesigned) {
    const std::vector<std::string> expected = {
        "Image1",   "Label6",   "Line1",     "label3",    "label2",    "label4",    "label5",
        "label1",   "Label7",   "Label8",    "Label9",    "Label10",   "Label11",   "Label12",
        "Line3",    "Label13",  "Label14",   "Label15",   "Line2",     "Label16",   "Label17",
        "Line4",    "Line5",    "Image2",    "Image3",    "Image4",    "Image5",    "Image6",
        "Command1", "Command2", "Command3",  "Command4",  "Command5",  "Command6",  "Command7",
        "Text1",    "Command9", "Command10", "Command11", "Command12", "Command13", "Command15",
        "Command8"};
    std::vector<std::string> actual;
    for (const QObject* child : w().children()) {
        // children() holds the timers as well, and a dialog would be a child that is a window of
        // its own. Neither takes part in the stacking inside the window, so both are left out.
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()) {
            actual.push_back(Name(child));
        }
    }
    EXPECT_EQ(actual, expected);
}

// Ashore Command4 is disabled and skipped, on a trip Command1 is; each walk goes round once.
TEST_F(WindowTest, TabWalksTheFocusOrderSkippingTheDisabledButton) {
    // Keyboard focus needs an active window. Without the wait QApplication::focusWidget() could
    // still be null when the first Tab is sent.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // Tab goes to whichever widget has the focus at that moment, and the one focused afterwards is
    // recorded, so the starting widget is not in the list until the walk comes back to it.
    const auto walk = [](std::size_t steps) {
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(Name(QApplication::focusWidget()));
        }
        return seen;
    };
    ASSERT_EQ(QApplication::focusWidget(), Button("Command1"));
    // Fourteen buttons and the text box make 15 stops; with one button disabled 14 remain. The
    // list therefore has 14 entries and ends where the walk began, which shows both that the order
    // closes and that no stop comes twice.
    const std::vector<std::string> ashore = {
        "Command2",  "Command3",  "Command5",  "Command6",  "Command7",  "Text1",    "Command9",
        "Command10", "Command11", "Command12", "Command13", "Command15", "Command8", "Command1"};
    EXPECT_EQ(walk(ashore.size()), ashore);

    // Going fishing disables Command1, which had the focus, and Qt then moves the focus on.
    // Setting it to Command2 gives the second walk a known start, and its step from Command8 to
    // Command2 shows that Command1 is passed over.
    Click(Button("Command1"));
    Button("Command2")->setFocus();
    const std::vector<std::string> onATrip = {
        "Command3",  "Command4",  "Command5",  "Command6",  "Command7",  "Text1",    "Command9",
        "Command10", "Command11", "Command12", "Command13", "Command15", "Command8", "Command2"};
    EXPECT_EQ(walk(onATrip.size()), onATrip);
}

TEST_F(WindowTest, OnlyButtonsAndTheTextBoxTakeTheFocus) {
    for (const QObject* child : w().children()) {
        if (!child->isWidgetType()) {
            continue;
        }
        const auto* widget = static_cast<const QWidget*>(child);
        const bool focusable = qobject_cast<const QPushButton*>(widget) != nullptr ||
                               qobject_cast<const QLineEdit*>(widget) != nullptr;
        // The comparison works both ways: a button that refuses the focus fails, and so does a
        // label, line or picture that accepts it. A picture with the focus would also put an extra
        // stop into the Tab order.
        EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, focusable) << Name(widget);
    }
}

// ---- Look ----

TEST_F(WindowTest, FontsAreTheStandInFaceAtTheTableSizes) {
    struct Case {
        const char* name;
        double points;
        bool bold;
    };
    for (const Case& c :
         {Case{"Label11", 8, false}, Case{"Label10", 24, true}, Case{"Label14", 13.5, true},
          Case{"Label6", 24, true}, Case{"Command1", 8, false}}) {
        const QFont font = Control(c.name)->font();
        // QFontInfo describes the font that was actually found, while QFont merely repeats what
        // was asked for. If the face failed to load, the family read from QFont would still look
        // right.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), window::StandInFamily) << c.name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.name;
        EXPECT_EQ(info.bold(), c.bold) << c.name;
    }
}

// Every caption and label text lies inside its control, in the control's own font.
void ExpectEveryTextFits(window::GameWindow& window) {
    // Measures the texts the controls hold at the time of the call, not those of the tables, so it
    // can be run again after something else has changed. It is used on the opening window and
    // again under foreign desktop fonts.
    for (const auto& row : window::Buttons) {
        auto* button = Find<window::WrapButton>(window, std::string(row.name).c_str());
        // The room and the flags both come from WrapButton, so the measurement follows its margins
        // and wrapping if they change. The needed rectangle grows past the area when a word is too
        // wide or there are too many lines.
        const QRect area = button->captionRect();
        const QRect needed =
            QFontMetrics(button->font())
                .boundingRect(area, window::WrapButton::CaptionFlags, button->text());
        EXPECT_TRUE(area.contains(needed))
            << row.name << ": needs " << needed.width() << "x" << needed.height() << " in "
            << area.width() << "x" << area.height();
    }
    for (const auto& row : window::Labels) {
        QLabel* label = Find<QLabel>(window, std::string(row.name).c_str());
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        const QRect needed = metrics.boundingRect(
            area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        // Word wrap cannot break inside a word, so a single word wider than the label shows up
        // here as too great a width, and too many lines show up as too great a height below.
        EXPECT_LE(needed.width(), area.width()) << row.name;
        if (row.font.points > 0) {
            // Big digits: their ink, not the line with its leading, must lie inside.
            const QRect ink = metrics.tightBoundingRect(label->text());
            // The tight rectangle is measured from the baseline, so its top is negative. Adding
            // the ascent turns it into a distance from the top of the label: with an ascent of 30
            // and a top of -24 the ink starts 6 pixels down.
            EXPECT_GE(metrics.ascent() + ink.top(), 0) << row.name;
            EXPECT_LE(metrics.ascent() + ink.bottom(), area.height()) << row.name;
        } else {
            EXPECT_LE(needed.height(), area.height()) << row.name;
        }
    }
    const QFontMetrics small(Find<QLabel>(window, "Label8")->font());
    const QRect twoLines = small.boundingRect(Find<QLabel>(window, "Label8")->contentsRect(),
                                              Qt::AlignLeft | Qt::TextWordWrap, "Поймано рыб:");
    // The height is divided by the line spacing and rounded, since the two need not be exact
    // multiples. The label is 57 pixels wide, and its caption must take exactly two lines; a wider
    // or narrower face can change that.
    EXPECT_EQ(qRound(double(twoLines.height()) / small.lineSpacing()), 2);
}

TEST_F(WindowTest, EveryCaptionAndLabelTextFitsItsControl) {
    ExpectEveryTextFits(w());
}

// Desktop themes (qt6ct, Plasma) hand the application a font of their own, also one for
// each kind of control; the controls keep the fonts of their table rows all the same.
TEST_F(WindowTest, TheDesktopsFontsReachNoControl) {
    struct Seen {
        QWidget* control;
        QFont font;
    };
    std::vector<Seen> before;
    // Remembers the widget together with a copy of its font, so the comparison later is between
    // two moments of the same control and needs no expected values.
    auto keep = [&](std::string_view name) {
        QWidget* control = Control(std::string(name).c_str());
        before.push_back({control, control->font()});
    };
    for (const auto& row : window::Buttons) {
        keep(row.name);
    }
    for (const auto& row : window::Labels) {
        keep(row.name);
    }
    keep(window::TextBox.name);
    const char* kinds[] = {"QPushButton", "QAbstractButton", "QLabel", "QLineEdit", "QWidget"};
    // The application's fonts are process-wide and outlive this window, so they are saved here,
    // the general one and one for each kind, and put back at the end.
    const QFont applicationFont = QApplication::font();
    std::vector<QFont> kindFonts;
    for (const char* kind : kinds) {
        kindFonts.push_back(QApplication::font(kind));
    }
    QFont desktop(QStringLiteral("DejaVu Serif"));
    desktop.setPointSizeF(14);
    desktop.setItalic(true);
    desktop.setLetterSpacing(QFont::PercentageSpacing, 120);
    // The general font has to be set before those for single kinds, because setting it discards
    // the fonts given per class. The restoring code at the end keeps the same order for the same
    // reason.
    QApplication::setFont(desktop);
    for (const char* kind : kinds) {
        QApplication::setFont(desktop, kind);
    }
    QCoreApplication::processEvents();

    for (const Seen& seen : before) {
        // The first comparison is of what each control asks for, the second of the face found for
        // it. Both are made as plain strings, so that a failure prints readable text.
        EXPECT_EQ(seen.control->font().toString().toStdString(), seen.font.toString().toStdString())
            << Name(seen.control);
        EXPECT_EQ(QFontInfo(seen.control->font()).family().toStdString(),
                  QFontInfo(seen.font).family().toStdString())
            << Name(seen.control);
    }
    ExpectEveryTextFits(w());

    // The checks above do not leave the test when they fail, so this point is reached either way.
    // Otherwise the serif font would stay in force for the tests that run after this one.
    QApplication::setFont(applicationFont);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        QApplication::setFont(kindFonts[i], kinds[i]);
    }
}

// The captions break into the same lines wherever the game runs: a face drawn with other
// widths (another font, or full hinting) moves words from line to line.
TEST_F(WindowTest, CaptionsBreakIntoTheSameLinesOnEverySystem) {
    // Breaks a text as a word-wrapped layout of the given width would and returns the lines. No
    // painting is involved, so the result depends on the font's widths and the area alone.
    auto lines = [](const QFont& font, const QRect& area, const QString& text) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList result;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's start and length are read, because it
            // decides how much text the line takes. The next createLine() goes on from there and
            // returns an invalid line once the text is used up.
            line.setLineWidth(area.width());
            // The space at a break belongs to the line before it, and Command6's caption itself
            // ends in a space. Trimming lets the expected lines be written without either.
            result << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return result;
    };
    struct Case {
        const char* name;
        QStringList lines;
    };
    for (const Case& c : {
             Case{"Command2", {"Закупка червей(10чер. -", "10$)"}},
             Case{"Command3", {"Продажа пойманых рыб", "(1рыбка - 5$)"}},
             Case{"Command7", {"Продажа воблы", "(1вобла- 15$)"}},
             Case{"Command5", {"Засушить воблу", "(1рыбка-0.1кг соли)"}},
             Case{"Command6", {"Купить соль (1кг -30$)"}},
             Case{"Command13", {"Показать доп. действия"}},
             Case{"Command8", {"Посетить сайт и найти", "там мульты и игры"}},
             Case{"Command10", {"Купить разные", "прибамбасы для", "рыбалки"}},
             Case{"Label8", {"Поймано", "рыб:"}},
             Case{"Label15", {"Время на засушку:"}},
         }) {
        QWidget* control = Control(c.name);
        const auto* button = qobject_cast<window::WrapButton*>(control);
        // A button's text has the smaller room of captionRect(), a label's that of its contents.
        // Measuring a button by its full width could hide a break that happens on screen.
        const QRect area = button != nullptr ? button->captionRect() : control->contentsRect();
        const QString text = button != nullptr ? button->text() : Label(c.name)->text();
        EXPECT_EQ(lines(control->font(), area, text).join(" | ").toStdString(),
                  c.lines.join(" | ").toStdString())
            << c.name;
    }
}

TEST_F(WindowTest, LabelBackgroundsAndLinesArePaintedInTheirColours) {
    const QImage shot = w().grab().toImage();
    for (const auto& row : window::Labels) {
        const QRect r(row.geometry.x, row.geometry.y, row.geometry.w, row.geometry.h);
        // Text starts top-left, so the bottom-right corner shows the background.
        const QPoint corner = r.bottomRight() - QPoint(1, 1);
        // bottomRight() is the last pixel inside, so for Label11 at (552, 0), 113 by 17, the
        // corner is (664, 16) and the sampled point (663, 15). The mask drops the alpha byte,
        // which the table's colours do not have.
        EXPECT_EQ(shot.pixelColor(corner).rgb() & 0xFFFFFF, row.background)
            << row.name << " at " << corner.x() << "," << corner.y();
    }
    // One point on each of Line1, Line2, Line5 and Line3, picked where no button or label covers
    // them. Line4 is left out because at x = 672 it lies just outside the grabbed picture, whose
    // last column is 671.
    for (const QPoint p : {QPoint(528, 10), QPoint(600, 152), QPoint(530, 336), QPoint(530, 376)}) {
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
    // Label texts: black by default, the table's colour where one is given.
    EXPECT_EQ(Label("Label8")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(Label("Label10")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(Label("Label12")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(Label("Label17")->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0xC0));
}

TEST_F(WindowTest, TheLookIgnoresTheDesktopTheme) {
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    const QPalette p = QApplication::palette();
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));
    // A bound rather than an exact colour: the button face has to be light, which a dark desktop
    // theme would turn into a low value, while the precise shade is left free.
    EXPECT_GT(p.color(QPalette::Button).lightness(), 200);
    EXPECT_EQ(QApplication::font().family(), window::StandInFamily);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), window::DefaultPoints);
}

TEST_F(WindowTest, PicturesHaveTheirTableSizesAndLooks) {
    // At pixel ratio 1 each picture is exactly its rectangle, stretched or at natural size; on
    // a double-density screen (this test runs again under QT_SCALE_FACTOR=2) the rectangles
    // stay and the pictures come from the double-size artwork at twice the pixels.
    const qreal ratio = qEnvironmentVariableIsSet("KLEVUNYA_EXPECT_RATIO")
                            ? qEnvironmentVariable("KLEVUNYA_EXPECT_RATIO").toDouble()
                            : 1.0;
    // The picture is held by reference, so a case points at the program's own artwork record. The
    // size is in window units and has to be multiplied by the ratio to get pixels.
    struct Case {
        const char* name;
        const assets::Picture& artwork;
        QSize size;
    };
    for (const Case& c : {Case{"label1", assets::YellowFishPicture, {165, 104}},
                          Case{"label2", assets::RedFishPicture, {300, 115}},
                          Case{"label5", assets::BlueGreenFishPicture, {200, 60}},
                          Case{"Image2", assets::RedFishPicture, {300, 115}},
                          Case{"Image4", assets::BlueGreenFishPicture, {200, 76}},
                          Case{"Image6", assets::YellowFishPicture, {168, 124}},
                          Case{"Image1", assets::ReefPicture, {927, 804}}}) {
        auto* picture = Find<window::PictureWidget>(w(), c.name);
        ASSERT_NE(picture, nullptr);
        // Comes before the size checks because they build on it. If the scale factor set for the
        // run did not take effect, the test stops here with the real cause instead of failing on
        // pixel sizes and contents.
        ASSERT_EQ(picture->devicePixelRatioF(), ratio) << c.name;
        EXPECT_EQ(picture->size(), c.size) << c.name;
        // At ratio 2 label1's pixmap is 330 by 208 pixels, while the widget stays 165 by 104.
        EXPECT_EQ(picture->pixmap().size(), c.size * ratio) << c.name;
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio) << c.name;
        // The same artwork, scaled the same way, gives the same picture.
        const QString artwork =
            QString::fromLatin1(ratio > 1 ? c.artwork.doubleSizePath : c.artwork.path);
        // The expected picture is built by the same steps in the same order: convert, then scale
        // without keeping proportions. The blue-green fish shows why the proportions are ignored:
        // label5 is 200 by 60 and Image4 200 by 76 from one artwork. Both sides end in one format,
        // since QImage counts the format when it compares.
        const QImage own =
            QImage(artwork)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(c.size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage drawn =
            picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(1.0);
        EXPECT_EQ(drawn, own) << c.name;
    }
}

TEST_F(WindowTest, TransparentPartsOfAFishShowThePhotograph) {
    FishUntilShown(2);
    auto* fish = static_cast<QWidget*>(Picture(2));
    const QImage own(QString::fromLatin1(assets::RedFishPicture.path));
    QPoint clear(-1, -1);
    // Finds the first fully transparent pixel, row by row; an x of -1 stands for none found, and
    // the outer condition ends the search after the inner break. label2 starts at x = 256, so the
    // limit of 500 admits artwork columns up to 243.
    for (int y = 0; y < own.height() && clear.x() < 0; ++y) {
        for (int x = 0; x < own.width(); ++x) {
            // Off the panel, so that nothing but the photograph lies beneath.
            if (qAlpha(own.pixel(x, y)) == 0 && fish->x() + x < 500) {
                clear = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(clear.x(), 0) << "the red fish has no transparent pixel";
    const QImage shot = w().grab().toImage();
    const QImage reef(QString::fromLatin1(assets::ReefPicture.path));
    const QPoint onWindow = fish->pos() + clear;
    // Image1 is placed at (-48, -88), so the window's point (300, 150) shows the photograph's
    // pixel (348, 238). Equal colours mean that the fish's widget paints nothing of its own at
    // that point.
    EXPECT_EQ(shot.pixel(onWindow), reef.pixel(onWindow + QPoint(48, 88)));
}

TEST_F(WindowTest, CursorsAreTheHookTheFishAndTheDefaults) {
    // On a double-density screen (this test runs again under QT_SCALE_FACTOR=2, off screen and
    // on X11) the cursors are the double-size art, with the hot spot on the same place of it:
    // X11 takes the hot spot in the picture's own pixels, the other platforms in units.
    const qreal ratio = qEnvironmentVariableIsSet("KLEVUNYA_EXPECT_RATIO")
                            ? qEnvironmentVariable("KLEVUNYA_EXPECT_RATIO").toDouble()
                            : 1.0;
    const int spotScale = ratio > 1 && QGuiApplication::platformName() == "xcb" ? 2 : 1;
    auto expectIcon = [&](QWidget* widget, const assets::Picture& art) {
        const QPoint spot(art.hotSpot.x, art.hotSpot.y);
        const QCursor cursor = widget->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << Name(widget);
        EXPECT_EQ(cursor.hotSpot(), spot * spotScale) << Name(widget);
        // The pixmap is 48 by 48 in window units: at ratio 2 it has 96 by 96 pixels and says so
        // through its own ratio, so that the cursor does not appear twice as large.
        EXPECT_EQ(cursor.pixmap().size(), QSize(48, 48) * ratio) << Name(widget);
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), ratio) << Name(widget);
        const QString path = QString::fromLatin1(ratio > 1 ? art.doubleSizePath : art.path);
        EXPECT_EQ(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(path).convertToFormat(QImage::Format_ARGB32))
            << Name(widget);
    };
    for (QWidget* widget : {static_cast<QWidget*>(&w()), Control("Image1")}) {
        expectIcon(widget, assets::HookIconPicture);
    }
    for (const char* name : {"Command5", "Command7"}) {
        expectIcon(Control(name), assets::FishIconPicture);
    }
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command6", "Command8",
                             "Command13", "Command9", "Command15"}) {
        // A widget without a cursor of its own reports its parent's, and the window's is the hook.
        // An arrow here therefore shows that the button was given one explicitly.
        EXPECT_EQ(Control(name)->cursor().shape(), Qt::ArrowCursor) << name;
    }
    EXPECT_EQ(Control("Text1")->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(w().windowIcon().isNull());
}

// Title bars, task bars and switchers ask the window icon for small sizes. Each size it offers
// is a drawing of its own, given out as drawn, so none of them is a larger picture scaled down
// into a blur.
TEST_F(WindowTest, WindowIconOffersEachDrawnSizeAsDrawn) {
    struct Drawn {
        int size;
        const char* path;
    };
    std::vector<Drawn> drawn;
    for (const assets::SmallIcon& small : assets::SmallFishIcons) {
        drawn.push_back({small.size, small.path});
    }
    drawn.push_back({assets::FishIconPicture.width, assets::FishIconPicture.path});
    // The double-size file is expected as an icon size in its own right, twice the width of the
    // normal picture, so that double-density screens get drawn pixels too.
    drawn.push_back({2 * assets::FishIconPicture.width, assets::FishIconPicture.doubleSizePath});

    const QIcon icon = w().windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const Drawn& d : drawn) {
        const QSize size(d.size, d.size);
        // Checked apart from the pixels: for a size it lacks, QIcon can still hand out a larger
        // picture scaled down, which would be the blur this test is there to exclude.
        EXPECT_TRUE(sizes.contains(size)) << d.size << " px not offered";
        const QImage picture = QImage(QString::fromLatin1(d.path));
        ASSERT_FALSE(picture.isNull()) << d.path;
        // At a device pixel ratio of 1, whatever the screen, so the size asked is the size drawn.
        EXPECT_EQ(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32))
            << d.size << " px is not the drawing " << d.path;
    }
}

// What a screen reader finds: the window by its caption, each number tied to its caption,
// nothing showing that lies out of view until the window is widened, lines and the
// photograph with nothing to act on, buttons and the cheat box that work as by hand.
TEST_F(WindowTest, ScreenReadersCanFollowTheGame) {
    // A failed ASSERT expands to a plain return, which a lambda with a result cannot use, so a
    // missing interface is reported by EXPECT. The interfaces belong to Qt's accessibility cache
    // and must not be deleted here.
    auto iface = [](QObject* object) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(a, nullptr);
        return a;
    };
    QAccessibleInterface* window = iface(&w());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), w().windowTitle());

    // Written out rather than read from the caption table, so that a wrong row there fails.
    struct Pair {
        const char* value;
        const char* caption;
        const char* captionText;
    };
    for (const Pair& row :
         {Pair{"Label10", "Label11", "Бюджет:"}, Pair{"Label14", "Label15", "Время на засушку:"},
          Pair{"Label12", "Label13", "Кол-во воблы:"}, Pair{"Label17", "Label16", "Кол-во соли:"},
          Pair{"Label6", "Label8", "Поймано рыб:"}, Pair{"Label7", "Label9", "Черви:"}}) {
        QLabel* value = Label(row.value);
        QLabel* caption = Label(row.caption);
        QAccessibleInterface* a = iface(value);
        EXPECT_EQ(a->text(QAccessible::Name), value->text()) << row.value;
        // The caption is given in two ways, as the value's description and as a label relation
        // below, because screen readers differ in which of the two they read.
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), row.captionText) << row.value;
        bool labelled = false;
        // Asks for those objects that label this value and accepts the caption anywhere among
        // them, so further relations would not fail the test.
        for (const auto& [other, relation] : a->relations(QAccessible::Label)) {
            labelled = labelled || other->object() == caption;
        }
        EXPECT_TRUE(labelled) << row.value << " is not labelled by " << row.caption;
    }

    const char* outside[] = {"Command9",  "Command10", "Command11",
                             "Command12", "Command15", "Text1"};
    for (const char* name : outside) {
        // Out of view and hidden are different states. These controls lie outside the client area
        // but are not hidden, so they report offscreen without invisible; a fish that is not up
        // reports invisible.
        EXPECT_TRUE(iface(Control(name))->state().offscreen) << name;
        EXPECT_FALSE(iface(Control(name))->state().invisible) << name;
    }
    for (const char* name : {"Command1", "Command8", "Label10", "Label7"}) {
        EXPECT_FALSE(iface(Control(name))->state().offscreen) << name;
    }
    // Width alone would bring in the buttons, but Text1 spans y = 528 to 548, so the height has to
    // grow beyond 520 as well; 560 takes it in completely.
    w().resize(window::DesignClientWidth, 560);
    for (const char* name : outside) {
        EXPECT_FALSE(iface(Control(name))->state().offscreen) << name << " after widening";
    }

    for (const auto& row : window::Lines) {
        QAccessibleInterface* line = iface(Control(std::string(row.name).c_str()));
        EXPECT_EQ(line->role(), QAccessible::Separator) << row.name;
        // An object with nothing to press may have no action interface at all or one with an empty
        // list. Both tell a screen reader the same, so both pass.
        EXPECT_TRUE(line->actionInterface() == nullptr ||
                    line->actionInterface()->actionNames().isEmpty())
            << row.name;
    }
    QAccessibleInterface* reef = iface(Control("Image1"));
    EXPECT_TRUE(reef->actionInterface() == nullptr ||
                reef->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(iface(Picture(1))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));
    // Picture 7 is a decoy, yet it offers the same press action as a catchable fish. If it did
    // not, a screen reader would give away which pictures are worth pressing.
    EXPECT_TRUE(iface(Picture(7))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));

    // A press buys worms as a click does; the disabled button ignores it.
    iface(Button("Command2"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The price of ten worms is gone at once, 120 - 10 = 110, without a tick of Timer2: the budget
    // label follows the operation itself, unlike the worm and fish counters.
    EXPECT_EQ(Label("Label10")->text(), "110");
    iface(Button("Command4"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(s().FishingOn);
    EXPECT_EQ(iface(Button("Command1"))->role(), QAccessible::Button);

    // The cheat box reads and takes text like a line edit, and the game sees what it takes.
    QAccessibleInterface* box = iface(Control("Text1"));
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Value), "cheat form");
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, 5), "cheat");
    ASSERT_NE(box->editableTextInterface(), nullptr);
    // The edits build on each other and the record is read after each: "cheat form" becomes "abc",
    // inserting at position 3 gives "abcd", and deleting from 0 up to but not including 2 leaves
    // "cd". The record has to follow such edits although no key is pressed.
    box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(), "abc");
    EXPECT_EQ(s().CheatBoxText, "abc");
    box->editableTextInterface()->insertText(3, "d");
    EXPECT_EQ(s().CheatBoxText, "abcd");
    box->editableTextInterface()->deleteText(0, 2);
    EXPECT_EQ(s().CheatBoxText, "cd");
}

TEST_F(WindowTest, ScreenReadersHearTextsAndALookForEachFishThatGivesNothingAway) {
    for (const char* name : {"Command1", "Command13"}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Control(name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), Button(name)->text()) << name;
    }
    QAccessibleInterface* budget = QAccessible::queryAccessibleInterface(Label("Label10"));
    EXPECT_EQ(budget->text(QAccessible::Name), "120");

    struct Case {
        int index;
        const char* look;
    };
    // Pictures that look alike must read alike: 1 and 10 are both the yellow fish, 2 and 6 the red
    // one, 4 and 8 the blue-green one. A different name within a pair would tell a listener more
    // than the screen tells a viewer.
    for (const Case& c :
         {Case{1, "Жёлтая рыба"}, Case{10, "Жёлтая рыба"}, Case{2, "Красная рыба"},
          Case{6, "Красная рыба"}, Case{4, "Сине-зелёная рыба"}, Case{8, "Сине-зелёная рыба"}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Picture(c.index));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.look)) << c.index;
        EXPECT_TRUE(a->state().invisible) << c.index;
    }
    // A press through the screen reader catches like a click, only while the fish is shown.
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(Picture(3));
    // The same action that catches further down is tried first while the picture is hidden. A
    // screen reader can reach a widget that the mouse cannot, so being hidden has to stop the
    // catch by itself.
    hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(s().Fish, 0);
    FishUntilShown(3);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(Picture(3));
    EXPECT_FALSE(shown->state().invisible);
    shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(s().Fish, 1);
}

// ---- Market and messages ----

// A box no test expected fails the test at once, with its text, instead of waiting for ever.
TEST_F(WindowTest, AnUnexpectedBoxFailsTheTestAtOnce) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // No BoxAnswerer is alive here, so the fixture's own timer finds the box from inside its
        // event loop, adds a failure and rejects it, and the click returns. The reporter collects
        // that failure instead of letting it fail this test.
        Click(Button("Command13"));
    }
    // Evaluated after the reporter's scope has ended, so these assertions count as real ones
    // again. Exactly one result also shows that the box was gone before the fixture's timer could
    // find it a second time.
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find("Извините пока не доступно"),
              std::string::npos)
        << results.GetTestPartResult(0).message();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The box shows its whole title, its text in the middle with no room kept for an icon, and a
// plain "OK" button, in the game's font whatever font the desktop gives the application.
TEST_F(WindowTest, TheMessageBoxReadsWell) {
    const QFont applicationFont = QApplication::font();
    int looked = 0;
    // The callback runs while the box is open, before OK is clicked, so it can measure the box on
    // screen. The checks would pass unnoticed if it did not run, which is why it counts its calls
    // and the count is compared at the end.
    BoxAnswerer answerer([&](QMessageBox& box) {
        ++looked;
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        // A failed ASSERT leaves just this callback. The answerer then still closes the box, so
        // the click that opened it returns and the test can go on to report.
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->icon().isNull());
        QLabel* text = nullptr;
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->pixmap().isNull()) {
                ADD_FAILURE() << "the box shows a picture";
            }
            if (label->isVisible() && label->text() == box.text()) {
                text = label;
            }
        }
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        // The label's centre is mapped into the box's coordinates before comparing, as the label
        // does not start at the box's left edge. The 4 pixels leave room for rounding and uneven
        // margins.
        const int middle = text->mapTo(&box, text->contentsRect().center()).x();
        EXPECT_LE(std::abs(middle - box.rect().center().x()), 4)
            << "text centred at " << middle << " in a box " << box.width() << " wide";
        // The title beside an icon and three title-bar buttons of about 32 pixels each, in
        // a large bold title font.
        QFont titleFont = window::GameFont(window::StandInFamily, 14, true);
        const int title = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
        // The allowance is 4 * 32 + 32 = 160 pixels on top of the title, so a title 90 pixels wide
        // asks for a box of at least 250.
        EXPECT_GE(box.width(), title + 4 * 32 + 32) << "title " << title << " px";
        EXPECT_EQ(QFontInfo(text->font()).family().toStdString(), window::StandInFamily);
        EXPECT_DOUBLE_EQ(text->font().pointSizeF(), window::DefaultPoints);
    });
    // Once in the game's own font, once under a desktop's large serif one.
    Click(Button("Command13"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    Click(Button("Command13"));
    // The desktop font is taken back before the assertion that can end the test, so that a failure
    // does not leave it to later tests.
    QApplication::setFont(applicationFont);
    EXPECT_EQ(looked, 2);
    ASSERT_EQ(answerer.seen().size(), 2u);
    for (const SeenBox& seen : answerer.seen()) {
        EXPECT_EQ(seen.title, "клевуня");
        EXPECT_EQ(seen.buttonCount, 1);
        EXPECT_EQ(seen.parent, &w());
    }
}

// A refused operation must leave the budget and the salt as they were, and one that goes through
// must show its result without a box. The two purchases are 120 - 10 = 110 and 120 - 30 = 90, the
// latter with 1 kg of salt.
TEST_F(WindowTest, MarketButtonsTradeOrRefuseWithABox) {
    struct Case {
        const char* button;
        const char* message;  // nullptr: no box
        const char* budget;
        const char* salt;
    };
    // Each case starts from the opening state.
    for (const Case& c :
         {Case{"Command7", "Чего продавать собрался?", "120", "0"},
          Case{"Command3", "Нечего продавать...", "120", "0"},
          Case{"Command5", "Нет соли или нет рыб", "120", "0"},
          Case{"Command2", nullptr, "110", "0"}, Case{"Command6", nullptr, "90", "1"}}) {
        // A new window brings a new game, so a purchase in one case does not reach the next. The
        // answerer below is also made anew for each case and starts with an empty list of boxes.
        Rebuild(QStringLiteral("."));
        BoxAnswerer answerer([&](QMessageBox&) {
            // The record is on screen before the box shows.
            EXPECT_EQ(Label("Label10")->text(), c.budget);
        });
        // When a box opens, the click does not return until the answerer has closed it, so the
        // lines below see the state after the whole exchange. The same holds for the other tests
        // that click with an answerer in place.
        Click(Button(c.button));
        EXPECT_EQ(Label("Label10")->text(), c.budget) << c.button;
        EXPECT_EQ(Label("Label17")->text(), c.salt) << c.button;
        if (c.message == nullptr) {
            EXPECT_TRUE(answerer.seen().empty()) << c.button;
            continue;
        }
        ASSERT_EQ(answerer.seen().size(), 1u) << c.button;
        const SeenBox& box = answerer.seen()[0];
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        EXPECT_EQ(box.title, "клевуня");
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_TRUE(box.okButton);
        EXPECT_TRUE(box.modal);
        EXPECT_EQ(box.parent, &w());
    }
}

// The record and the screen change at different times: the purchase alters the worm count at once,
// while the label waits for Timer2. The old "50" can be checked because no event loop runs between
// the click and the comparison, so the real 10 ms timer cannot tick in between.
TEST_F(WindowTest, BoughtWormsShowAfterTheNextRefresh) {
    Click(Button("Command2"));
    EXPECT_EQ(s().Worms, 60);
    EXPECT_EQ(Label("Label7")->text(), "50");
    Fire(Timer("Timer2"));
    EXPECT_EQ(Label("Label7")->text(), "60");
}

TEST_F(WindowTest, ExtraActionsAnswerNotYetAvailableAndChangeNothing) {
    BoxAnswerer answerer;
    Click(Button("Command13"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "Извините пока не доступно");
    EXPECT_EQ(s().Budget, "120");
    EXPECT_EQ(s().Worms, 50);
    EXPECT_FALSE(s().FishingOn);
}

TEST_F(WindowTest, InertButtonsDoNothingWhenTheWindowIsWidened) {
    // At 798 wide the buttons, which end at x = 792, are inside. The height can stay at 520:
    // Command12 reaches one pixel below the edge, but the click goes to its centre.
    w().resize(798, 520);
    ASSERT_EQ(w().width(), 798);
    BoxAnswerer answerer;
    for (const char* name : {"Command9", "Command10", "Command11", "Command12", "Command15"}) {
        QWidget* button = Control(name);
        const QPoint centre = button->geometry().center();
        // Through the window, so the click lands on whatever lies on top there.
        ASSERT_EQ(w().childAt(centre), button) << name;
        QTest::mouseClick(w().windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(Label("Label10")->text(), "120");
    EXPECT_EQ(s().Worms, 50);
    EXPECT_FALSE(s().FishingOn);
    EXPECT_EQ(w().windowTitle(), ToQString(game::DesignCaption));
}

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(WindowTest, WebSiteButtonAsksTheDesktopToOpenTheAddress) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    Click(Button("Command8"));
    // The handler holds a pointer to the local catcher, so it is removed before the assertion
    // below can leave the test and destroy it. While it is set, an https address goes to the
    // catcher and not to a browser.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1u);
    const QUrl& url = catcher.urls[0];
    EXPECT_EQ(url.scheme(), "https");
    // The stored address is a bare host name: the window adds the scheme, and no path follows.
    EXPECT_EQ(url.host(), ToQString(window::WebSiteAddress));
    EXPECT_TRUE(url.path().isEmpty());
    EXPECT_EQ(s().Budget, "120");
    EXPECT_EQ(s().Worms, 50);
}

// ---- Fishing ----

TEST_F(WindowTest, ACatchCountsAnywhereInThePictureTransparentCornersIncluded) {
    FishUntilShown(4);
    QWidget* fish = Picture(4);
    // The corners are the last pixels inside the rectangle, where the test's name has the picture
    // transparent. Five clicks on one fish give five fish, so a catch does not hide it and the
    // picture remains up until a later tick.
    const QRect r = fish->rect();
    int expected = 0;
    for (const QPoint at :
         {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
        Click(fish, at);
        ++expected;
        EXPECT_EQ(s().Fish, expected) << at.x() << "," << at.y();
    }
    EXPECT_EQ(Label("Label6")->text(), "0");
    Fire(Timer("Timer2"));
    EXPECT_EQ(Label("Label6")->text(), QString::number(expected));
}

TEST_F(WindowTest, ADoubleClickAddsOneFishAndALaterClickAnother) {
    FishUntilShown(5);
    QWidget* fish = Picture(5);
    // What a double click delivers to a widget: press, release, double click, release.
    const QPoint at = fish->rect().center();
    QTest::mousePress(fish, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(fish, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(fish, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(fish, Qt::LeftButton, Qt::NoModifier, at);
    // The first press and release have made the catch; the double-click event and the release
    // after it add nothing. If they counted as a click of their own, this would read 2.
    EXPECT_EQ(s().Fish, 1);
    Click(fish, at);
    EXPECT_EQ(s().Fish, 2);
}

// A click is a press and a release both on the fish; the release decides, as on a button.
TEST_F(WindowTest, AReleaseOutsideTheFishCatchesNothing) {
    FishUntilShown(3);
    QWidget* fish = Picture(3);
    // right() and bottom() name the last pixels inside, so adding one gives the first outside: for
    // a width of 152 the release comes at x = 152. With x = -1 on the left, the three points test
    // the edges as closely as whole pixels allow.
    const QRect r = fish->rect();
    for (const QPoint outside : {QPoint(-1, r.center().y()), QPoint(r.right() + 1, 0),
                                 QPoint(r.center().x(), r.bottom() + 1)}) {
        QTest::mousePress(fish, Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseRelease(fish, Qt::LeftButton, Qt::NoModifier, outside);
        EXPECT_EQ(s().Fish, 0) << outside.x() << "," << outside.y();
    }
    // An ordinary click on the same fish still catches it, so the zeros above come from where the
    // button was released and not from a fish that had stopped taking clicks.
    Click(fish);
    EXPECT_EQ(s().Fish, 1);
}

// A fish that hides under a held press and comes up again is a new fish: the old press does
// not catch it.
TEST_F(WindowTest, APressHeldWhileTheFishHidesAndShowsAgainCatchesNothing) {
    FishUntilShown(3);
    QWidget* fish = Picture(3);
    const QPoint at = fish->rect().center();
    QTest::mousePress(fish, Qt::LeftButton, Qt::NoModifier, at);
    // Fish come and go at random, so both loops run until the state is reached, with a limit of
    // 150 ticks so that a picture that never changes fails the test instead of hanging it.
    for (int tick = 0; tick < 150 && fish->isVisible(); ++tick) {
        Fire(Timer("Timer1"));
    }
    ASSERT_FALSE(fish->isVisible());
    for (int tick = 0; tick < 150 && !fish->isVisible(); ++tick) {
        // A tick with no worms left ends the trip and opens a box, which would count as unexpected
        // here. Ten more are bought before that can happen.
        if (s().Worms < 1) {
            Click(Button("Command2"));
        }
        Fire(Timer("Timer1"));
    }
    ASSERT_TRUE(fish->isVisible()) << "the fish never came up again";
    QTest::mouseRelease(fish, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(s().Fish, 0);
}

// Sends the clicks through the window rather than to the picture, since a click delivered straight
// to a hidden widget would skip the question of what lies at that place.
TEST_F(WindowTest, HiddenPicturesTakeNoClicks) {
    // Ashore nothing is shown: a click at any fish's place lands on the photograph.
    for (int k = 1; k <= game::CatchableCount; ++k) {
        const QPoint centre = Picture(k)->geometry().center();
        EXPECT_NE(w().childAt(centre), Picture(k)) << k;
        QTest::mouseClick(w().windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    EXPECT_EQ(s().Fish, 0);
}

TEST_F(WindowTest, DecoysIgnoreClicksAndStayUpAfterLeaving) {
    FishUntilShown(7);
    Click(Picture(7));
    EXPECT_EQ(s().Fish, 0);
    Click(Button("Command4"));
    // Leaving hides a catchable fish but not a decoy, and the timer is stopped, so this picture
    // stays up on shore. The click that follows shows that it still cannot be caught there.
    EXPECT_TRUE(Picture(7)->isVisible());
    EXPECT_FALSE(Timer("Timer1")->isActive());
    QTest::mouseClick(w().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Picture(7)->geometry().center());
    EXPECT_EQ(s().Fish, 0);
}

TEST_F(WindowTest, LeavingHidesACatchableFish) {
    FishUntilShown(1);
    Click(Button("Command4"));
    EXPECT_FALSE(Picture(1)->isVisible());
    EXPECT_TRUE(Button("Command1")->isEnabled());
    EXPECT_FALSE(Button("Command4")->isEnabled());
}

TEST_F(WindowTest, ThePanelOverTheRedFishTakesTheClicksThere) {
    FishUntilShown(2);
    // label2 covers x from 256 to 555 and y from 112 to 226, so the points tried below all lie
    // inside it. Whatever childAt names there is decided by the stacking order alone.
    QWidget* fish = Picture(2);
    // Label15 (544, 216) and Command7 (536, 112) lie over label2's right end.
    EXPECT_EQ(Name(w().childAt(550, 220)), "Label15");
    EXPECT_EQ(Name(w().childAt(540, 130)), "Command7");
    EXPECT_EQ(w().childAt(300, 150), fish);
    // Line1 at x = 528 takes no clicks: the fish beneath does.
    EXPECT_EQ(w().childAt(528, 150), fish);
}

TEST_F(WindowTest, ARefreshWhileFishingDoesNotRestartTheFishingTimer) {
    Click(Button("Command1"));
    QTimer* timer = Timer("Timer1");
    ASSERT_TRUE(timer->isActive());
    // Starting a running QTimer again drops the old timer and registers a new one, so a changed id
    // reveals a restart. A refresh every few milliseconds that restarted Timer1 would keep pushing
    // its tick away, and no fish would ever come up.
    const int id = timer->timerId();
    // Time passes without the event loop, so no tick can come in between.
    std::this_thread::sleep_for(60ms);
    Fire(Timer("Timer2"));
    Fire(Timer("Timer4"));
    Click(Button("Command2"));
    EXPECT_EQ(timer->timerId(), id);
    // After 60 ms of sleep at most about 240 of the 300 ms are left; the bound of 250 gives 10 ms
    // of slack. A restart would have set it back to nearly 300.
    EXPECT_LE(timer->remainingTime(), 300 - 50);
}

// A worm is spent by a tick, not by setting out. The wait below is longer than Timer1's 300 ms, so
// a timer left running would have used one by then and the counters would read 49.
TEST_F(WindowTest, GoingAndLeavingBeforeTheFirstTickUsesNoWorm) {
    Click(Button("Command1"));
    Click(Button("Command4"));
    EXPECT_FALSE(Timer("Timer1")->isActive());
    EXPECT_EQ(s().Worms, 50);
    // A stopped timer delivers no tick, not even one already due.
    QTest::qWait(400);
    EXPECT_EQ(s().Worms, 50);
    EXPECT_EQ(Label("Label7")->text(), "50");
}

TEST_F(WindowTest, RunningOutOfWormsHidesEverythingBeforeTheBox) {
    Click(Button("Command1"));
    // Starts as false and is set in the callback, so a box that does not appear fails the check as
    // well as one that appears too early. The box runs its own event loop, so a Timer1 still
    // active would go on ticking under it.
    bool allHiddenUnderTheBox = false;
    BoxAnswerer answerer([&](QMessageBox&) {
        allHiddenUnderTheBox = !Timer("Timer1")->isActive();
        for (int i = 1; i <= game::PictureCount; ++i) {
            allHiddenUnderTheBox = allHiddenUnderTheBox && !Picture(i)->isVisible();
        }
    });
    // Each tick uses one worm, so 50 ticks bring the count to 0 without a box. It is the 51st,
    // finding none, that ends the trip and says so.
    for (int tick = 1; tick <= 50; ++tick) {
        Fire(Timer("Timer1"));
        ASSERT_TRUE(answerer.seen().empty()) << "box after tick " << tick;
    }
    EXPECT_EQ(s().Worms, 0);
    Fire(Timer("Timer1"));
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, "Черви кончились...");
    EXPECT_TRUE(allHiddenUnderTheBox);
    // The trip is over but the buttons stay as they were on it: Command1 remains disabled until
    // Command4 is clicked. A player out of worms has to leave before setting out again.
    EXPECT_FALSE(Button("Command1")->isEnabled());
    EXPECT_TRUE(Button("Command4")->isEnabled());
    Fire(Timer("Timer2"));
    EXPECT_EQ(Label("Label7")->text(), "0");
    // A disabled button takes no click: the trip does not start again.
    Click(Button("Command1"));
    EXPECT_FALSE(s().FishingOn);
    EXPECT_FALSE(Timer("Timer1")->isActive());
    Click(Button("Command4"));
    EXPECT_TRUE(Button("Command1")->isEnabled());
}

TEST_F(WindowTest, TheFocusedButtonIsPressedWithTheSpaceKey) {
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    Button("Command2")->setFocus();
    QTest::keyClick(Button("Command2"), Qt::Key_Space);
    EXPECT_EQ(s().Worms, 60);
    EXPECT_EQ(Label("Label10")->text(), "110");
}

// Return and keypad Enter press the focused button once per key press, however long the key
// is held, like Space; ashore and on a trip, whichever button is enabled.
TEST_F(WindowTest, ReturnAndEnterPressTheFocusedButtonOnce) {
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // The rounds press Command8, which would otherwise open the site, and buttons such as
    // Command13 that answer with a box. One helper takes the addresses and counts them, the other
    // closes the boxes, which the fixture would otherwise report as failures.
    test_support::SiteCatcher sites;
    BoxAnswerer answerer;
    const auto press = [](QWidget* button, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Plays a key held down: one real press, three release and press pairs marked as
        // auto-repeat, then the real release. A button that took the repeats for new presses would
        // click up to four times.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, modifiers, QString(), repeat);
            QApplication::sendEvent(button, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    };
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"}};
    // Ashore every button but Command4 is enabled, on a trip every button but Command1; the
    // last of each list goes on the trip and comes back.
    const std::vector<const char*> ashore = {
        "Command2", "Command3",  "Command5",  "Command6",  "Command7",  "Command8", "Command13",
        "Command9", "Command10", "Command11", "Command12", "Command15", "Command1"};
    const std::vector<const char*> onATrip = {"Command2", "Command3", "Command5",  "Command6",
                                              "Command7", "Command8", "Command13", "Command4"};
    for (const Key& key : keys) {
        for (const auto* list : {&ashore, &onATrip}) {
            for (const char* name : *list) {
                QPushButton* button = Button(name);
                ASSERT_TRUE(button->isEnabled()) << name;
                button->setFocus();
                // Counted at the button's own signal, so it works for the inert buttons too, which
                // change nothing in the game. The connection is cut before the counter it refers
                // to goes out of scope.
                int clicks = 0;
                const auto connection =
                    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
                press(button, key.key, key.modifiers);
                QObject::disconnect(connection);
                EXPECT_EQ(clicks, 1) << key.name << " on " << name;
            }
        }
    }
    // The clicks reached the game: each round ended back ashore, and the site opened once a
    // round.
    EXPECT_FALSE(s().FishingOn);
    // Two keys times two lists make four rounds, and each list has Command8 once.
    EXPECT_EQ(sites.opened(), 4);
}

// Here the real timers run instead of being fired by hand. Two ticks of 300 ms bring the worms
// from 50 to 48, and the label shows it through Timer2; the limit of 10 seconds is for slow
// machines. After a tick exactly one picture is up.
TEST_F(WindowTest, InRealTimeTheTripTicksAndTheCountersFollow) {
    Click(Button("Command1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Label("Label7")->text() == "48"; }, 10000));
    int shown = 0;
    for (int i = 1; i <= game::PictureCount; ++i) {
        shown += Picture(i)->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    Click(Button("Command4"));
}

// ---- Drying ----

TEST_F(WindowTest, ADryingCountsDownAndDeliversAVobla) {
    // A drying needs a fish and salt, so one is caught and the other bought first. The money can
    // be followed to the end: 120 - 30 for the salt is 90, and the vobla sold for 15 makes 105.
    CatchOneFish();
    Click(Button("Command4"));
    Click(Button("Command6"));
    Click(Button("Command5"));
    EXPECT_EQ(Label("Label14")->text(), "10");
    EXPECT_EQ(Label("Label17")->text(), "0.9");
    QTimer* timer = Timer("Timer3");
    ASSERT_TRUE(timer->isActive());
    // The refused second click must leave the drying alone. Were the timer started again, its id
    // would change and the second under way would begin anew.
    const int id = timer->timerId();
    {
        // The answerer lives for this one refusal. Outside the braces a box counts as unexpected
        // again, so the countdown and the delivery must pass without one.
        BoxAnswerer answerer;
        Click(Button("Command5"));
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, "Уже идёт засушка воблы");
    }
    EXPECT_EQ(timer->timerId(), id);
    // Nine ticks bring the display from 10 down to 1 with no vobla yet; the tenth, fired after the
    // loop, sets it to 0, delivers the vobla and stops the timer together.
    for (int second = 1; second <= 9; ++second) {
        Fire(timer);
        EXPECT_EQ(Label("Label14")->text(), QString::number(10 - second));
    }
    EXPECT_EQ(Label("Label12")->text(), "0");
    Fire(timer);
    EXPECT_EQ(Label("Label14")->text(), "0");
    EXPECT_EQ(Label("Label12")->text(), "1");
    EXPECT_FALSE(timer->isActive());
    Click(Button("Command7"));
    EXPECT_EQ(Label("Label10")->text(), "105");
}

// The user's separator shows in the salt left after a drying, unless it would not read back.
TEST_F(WindowTest, QuantitiesAreWrittenWithTheUsersSeparatorWhenItReadsBack) {
    struct Case {
        QString system;
        const char* salt;
    };
    // The separators that fall back to the point would spoil the number: with "5" the 0.9 would be
    // written 059, with "e" 0e9, and both read as another number. An empty one would give 09. The
    // apostrophe has no such second meaning and is kept.
    for (const Case& c :
         {Case{",", "0,9"}, Case{"\u066B", "0\u066B9"}, Case{"'", "0'9"}, Case{"", "0.9"},
          Case{"5", "0.9"}, Case{"-", "0.9"}, Case{"e", "0.9"}, Case{" ", "0.9"}}) {
        Rebuild(c.system);
        // Rebuild gives a game without fish or salt, so the whole way to a drying is played for
        // each separator. It is the drying that leaves a fraction, 1 - 0.1 = 0.9, to show the
        // separator in.
        CatchOneFish();
        Click(Button("Command4"));
        Click(Button("Command6"));
        Click(Button("Command5"));
        EXPECT_EQ(Label("Label17")->text().toStdString(), c.salt) << c.system.toStdString();
        EXPECT_EQ(Label("Label10")->text(), "90") << c.system.toStdString();
    }
}

// ---- Cheat code ----

TEST_F(WindowTest, TheCheatCodeTypedKeyByKeyPaysOnceAndBrandsTheCaption) {
    auto* box = Find<QLineEdit>(w(), "Text1");
    // No shorter than Qt's default; longer would make each keystroke slow (see the layout).
    EXPECT_EQ(box->maxLength(), window::CheatBoxMaxLength);
    EXPECT_GE(box->maxLength(), 32767);
    // The box opens with "cheat form" in it; with all of it selected the first key replaces it.
    // Otherwise the code would be added to that text and would not match.
    box->selectAll();
    QTest::keyClicks(box, ToQString(game::CheatCode));
    EXPECT_EQ(s().CheatBoxText, game::CheatCode);
    Fire(Timer("Timer4"));
    EXPECT_EQ(Label("Label10")->text(), "1120");
    EXPECT_EQ(box->text(), "cheater");
    EXPECT_EQ(w().windowTitle(), ToQString(game::CheaterCaption));
    // The length counts UTF-16 units, as QString does, and not bytes.
    EXPECT_EQ(w().windowTitle().size(), 141);
    // The first check paid 1000 and put "cheater" in the box, so the second finds another text
    // there. Replacing the text is what keeps a timer this fast from paying again and again.
    Fire(Timer("Timer4"));
    EXPECT_EQ(Label("Label10")->text(), "1120");
}

TEST_F(WindowTest, NearMissesOfTheCodePayNothing) {
    auto* box = Find<QLineEdit>(w(), "Text1");
    const std::string code(game::CheatCode);
    std::string upper = code;
    for (char& c : upper) {
        // std::toupper is defined for values of unsigned char, so the character is converted
        // first; a plain char may be negative.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // A space behind, a space before, capitals, and the first character left out: the comparison
    // is exact, without trimming or folding of case. The box keeping what was typed shows that the
    // text was not taken for the code, which would have turned it into "cheater".
    for (const std::string& typed : {code + " ", " " + code, upper, code.substr(1)}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(typed));
        EXPECT_EQ(s().CheatBoxText, typed);
        Fire(Timer("Timer4"));
        EXPECT_EQ(Label("Label10")->text(), "120") << typed;
        EXPECT_EQ(box->text(), QString::fromStdString(typed));
    }
}

// A paste puts the whole code in at once with no key events, so it checks that the record follows
// the text itself and not the keyboard. Two ticks follow, and the budget still rises by 1000 once.
TEST_F(WindowTest, APastedCodePaysExactlyOnce) {
    auto* box = Find<QLineEdit>(w(), "Text1");
    QApplication::clipboard()->setText(ToQString(game::CheatCode));
    box->selectAll();
    box->paste();
    Fire(Timer("Timer4"));
    Fire(Timer("Timer4"));
    EXPECT_EQ(Label("Label10")->text(), "1120");
    EXPECT_EQ(box->text(), "cheater");
}

// A paste as long as the box holds is kept whole; a longer one keeps its start, and the
// record holds exactly what the box shows.
TEST_F(WindowTest, ALongPasteKeepsWhatTheBoxHolds) {
    auto* box = Find<QLineEdit>(w(), "Text1");
    for (const qsizetype length : {qsizetype(window::CheatBoxMaxLength), qsizetype(40000)}) {
        // The closing y marks the end of the text. At exactly the maximum length it must survive,
        // and in a longer paste it must be gone, so keeping the tail instead of the start, or
        // losing one character, is noticed.
        const QString text = QString(length - 1, QLatin1Char('x')) + QLatin1Char('y');
        QApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
        // left() returns the whole string when it is no longer than the limit, so one expression
        // gives the expected text for both lengths.
        const QString kept = text.left(window::CheatBoxMaxLength);
        EXPECT_EQ(box->text(), kept) << length;
        EXPECT_EQ(s().CheatBoxText, kept.toStdString()) << length;
    }
}

}  // namespace
}  // namespace window_test

#include "window_test.moc"
