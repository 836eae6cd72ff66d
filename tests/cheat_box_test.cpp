// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input in the cheat box of the real window: whatever is typed, pasted or inserted, only the
// exact code pays, once per entry; the 1 ms watch never copies the box's text; and pastes of
// full boxes leave no undo history behind, while the box edits as a plain line edit does.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cheat.h"
#include "layout.h"
#include "text.h"
#include "window_fixture.h"

// Allocations are counted through the sanitizers' allocation hooks when a sanitizer brings its
// own allocator, and otherwise by replacing glibc's malloc through symbol interposition.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define KLEVUNYA_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KLEVUNYA_OWN_ALLOCATOR 1
#endif
#if defined(KLEVUNYA_OWN_ALLOCATOR)
#if __has_include(<sanitizer/allocator_interface.h>)
#define KLEVUNYA_COUNT_WITH_HOOKS 1
#define KLEVUNYA_COUNT_ALLOCATIONS 1
#endif
#elif defined(__GLIBC__)
#define KLEVUNYA_COUNT_WITH_MALLOC 1
#define KLEVUNYA_COUNT_ALLOCATIONS 1
#endif

#ifdef KLEVUNYA_COUNT_ALLOCATIONS
namespace {

// Bytes allocated on the main thread while counting is on; every C and C++ allocation of the
// process, Qt's included, goes through malloc.
std::atomic<std::size_t> countedBytes{0};
thread_local bool counting = false;

void Count(std::size_t size) {
    if (counting) {
        countedBytes.fetch_add(size, std::memory_order_relaxed);
    }
}

}  // namespace
#endif

#ifdef KLEVUNYA_COUNT_WITH_HOOKS
#include <sanitizer/allocator_interface.h>

namespace {

void OnAllocation(const volatile void*, std::size_t size) {
    Count(size);
}
void OnRelease(const volatile void*) {}

const int HooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);

}  // namespace
#endif

#ifdef KLEVUNYA_COUNT_WITH_MALLOC
#include <malloc.h>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

// Thin forwarders to glibc's own allocator, which counts nothing itself.
void* malloc(std::size_t size) noexcept {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    Count(size);
    return __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    Count(size);
    void* got = __libc_memalign(alignment, size);
    if (got == nullptr) {
        return ENOMEM;
    }
    *block = got;
    return 0;
}
void free(void* block) noexcept {
    __libc_free(block);
}
}
#endif

namespace window_test {
namespace {

using window::ToQString;

// Bytes the allocator has handed out and not had back, where the allocator tells.
std::optional<long long> HeapInUse() {
#if defined(KLEVUNYA_COUNT_WITH_HOOKS)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(KLEVUNYA_COUNT_WITH_MALLOC)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    return std::nullopt;
#endif
}

const QString Code = ToQString(game::CheatCode);
const QString Cheater = ToQString(game::CheaterBoxText);

// One thing the player (or the 1 ms timer) does to the box.
struct Step {
    enum Kind { Keys, KeysTicking, Paste, Insert, Key, Tick, Select, Commit, Replace } kind;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Select: the range, as QLineEdit::setSelection takes it; Commit: the range the input
    // method selects after its text, as its Selection attribute gives it; Replace: the range
    // its text replaces, from the cursor.
    int start = 0;
    int length = 0;
};

// Typed one character at a time, as a keyboard or an input method delivers it.
Step Type(const QString& text) {
    return {Step::Keys, text};
}
// Typed one character at a time, with a tick of the watch after every key.
Step TypeTicking(const QString& text) {
    return {Step::KeysTicking, text};
}
// Put on the clipboard, then Ctrl+V.
Step Paste(const QString& text) {
    return {Step::Paste, text};
}
// QLineEdit::insert, which is what an input method's commit does.
Step Insert(const QString& text) {
    return {Step::Insert, text};
}
Step Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {Step::Key, {}, key, modifiers};
}
Step SelectAll() {
    return Press(Qt::Key_A, Qt::ControlModifier);
}
Step Tick() {
    return {Step::Tick, {}};
}
Step Select(int start, int length) {
    return {Step::Select, {}, Qt::Key_unknown, Qt::NoModifier, start, length};
}
// An input method's commit of `text`, which then selects `length` characters from `start`
// (leftwards when negative).
Step Commit(const QString& text, int start, int length) {
    return {Step::Commit, text, Qt::Key_unknown, Qt::NoModifier, start, length};
}
// An input method's commit of `text` in place of `length` characters from `start` after the
// cursor, which it does not select first.
Step Replace(const QString& text, int start, int length) {
    return {Step::Replace, text, Qt::Key_unknown, Qt::NoModifier, start, length};
}

// Sends one key event per code point, carrying that code point as its text.
void TypeKeys(QLineEdit* box, const QString& text, QTimer* tickAfterEach) {
    for (char32_t point : text.toUcs4()) {
        const QString one = QString::fromUcs4(&point, 1);
        const bool ascii = point > 0x20 && point < 0x7f;
        const Qt::Key key = ascii ? QTest::asciiToKey(static_cast<char>(point)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, one, Qt::NoModifier);
        if (tickAfterEach != nullptr) {
            Fire(tickAfterEach);
        }
    }
}

// Does one step to `box`; `watch` is the timer a tick fires.
void Apply(QLineEdit* box, const Step& step, QTimer* watch) {
    switch (step.kind) {
        case Step::Keys:
        case Step::KeysTicking:
            TypeKeys(box, step.text, step.kind == Step::KeysTicking ? watch : nullptr);
            break;
        case Step::Paste:
            QApplication::clipboard()->setText(step.text);
            ASSERT_EQ(QApplication::clipboard()->text(), step.text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::Insert:
            box->insert(step.text);
            break;
        case Step::Key:
            QTest::keyClick(box, step.key, step.modifiers);
            break;
        case Step::Tick:
            Fire(watch);
            break;
        case Step::Select:
            box->setSelection(step.start, step.length);
            break;
        case Step::Commit: {
            QInputMethodEvent commit(
                {}, {{QInputMethodEvent::Selection, step.start, step.length, QVariant()}});
            commit.setCommitString(step.text);
            QApplication::sendEvent(box, &commit);
            break;
        }
        case Step::Replace: {
            QInputMethodEvent replace;
            replace.setCommitString(step.text, step.start, step.length);
            QApplication::sendEvent(box, &replace);
            break;
        }
    }
}

QString Repeat(const QString& text, qsizetype length) {
    QString out;
    out.reserve(length + text.size());
    while (out.size() < length) {
        out += text;
    }
    out.truncate(length);
    return out;
}

QString Fullwidth(const QString& text) {
    QString out;
    for (QChar c : text) {
        out += QChar(c.unicode() - 0x21 + 0xFF01);
    }
    return out;
}

// Mathematical bold letters and digits, outside the basic plane.
QString MathBold(const QString& text) {
    std::u32string points;
    for (QChar c : text) {
        const char32_t u = c.unicode();
        points += u >= 'a' && u <= 'z'   ? U'\U0001D41A' + (u - 'a')
                  : u >= '0' && u <= '9' ? U'\U0001D7CE' + (u - '0')
                                         : u;
    }
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

// The code with each Latin letter that has a Cyrillic twin replaced by it.
QString CyrillicTwins(const QString& text) {
    QString out = text;
    const std::pair<char16_t, char16_t> twins[] = {
        {u'o', u'о'}, {u'c', u'с'}, {u'a', u'а'}, {u'k', u'к'}, {u'h', u'һ'}};
    for (auto [latin, cyrillic] : twins) {
        out.replace(QChar(latin), QChar(cyrillic));
    }
    return out;
}

QString U(char16_t c) {
    return QString(QChar(c));
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    int payouts;       // times the box paid 1000 dollars
    QString box;       // what the box shows at the end
    bool foldsToCode;  // the text is the code under compatibility normalisation (NFKC)
};

TEST_F(WindowTest, OnlyTheExactCodePaysOncePerEntryWhateverElseReachesTheBox) {
    const QString mebibyte = Repeat(Code, 1 << 20);
    const QString rlo = U(u'\u202E'), pdf = U(u'\u202C'), lrm = U(u'\u200E'), rlm = U(u'\u200F'),
                  bom = U(u'\uFEFF');
    const QString half = Code.left(4);
    const QString rest = Code.mid(4);
    const std::vector<Case> cases = {
        {"emptied", {SelectAll(), Press(Qt::Key_Delete)}, 0, "", false},
        // The box keeps what it can hold: the start of the paste.
        {"a mebibyte of the code over and over",
         {SelectAll(), Paste(mebibyte)},
         0,
         mebibyte.left(window::CheatBoxMaxLength),
         false},
        {"the code over a mebibyte",
         {SelectAll(), Paste(mebibyte), Tick(), SelectAll(), Paste(Code)},
         1,
         Cheater,
         false},
        {"code and NUL pasted", {SelectAll(), Paste(Code + QChar(0))}, 0, Code + QChar(0), false},
        {"code and line feed pasted", {SelectAll(), Paste(Code + "\n")}, 0, Code + "\n", false},
        {"code and CR LF pasted", {SelectAll(), Paste(Code + "\r\n")}, 0, Code + "\r\n", false},
        {"line feed and code pasted", {SelectAll(), Paste("\n" + Code)}, 0, "\n" + Code, false},
        // A NUL key carries no printable text, so the box is left holding the code alone.
        {"a NUL key after the typed code", {SelectAll(), Type(Code + QChar(0))}, 1, Cheater, false},
        {"Return after the typed code",
         {SelectAll(), Type(Code), Press(Qt::Key_Return)},
         1,
         Cheater,
         false},
        {"Cyrillic twins typed",
         {SelectAll(), Type(CyrillicTwins(Code))},
         0,
         CyrillicTwins(Code),
         false},
        {"one Cyrillic o pasted",
         {SelectAll(), Paste(QString(Code).replace(QChar(u'o'), QChar(u'о')))},
         0,
         QString(Code).replace(QChar(u'o'), QChar(u'о')),
         false},
        {"fullwidth pasted", {SelectAll(), Paste(Fullwidth(Code))}, 0, Fullwidth(Code), true},
        {"fullwidth digits typed",
         {SelectAll(), Type(Code.left(7) + Fullwidth(Code.mid(7)))},
         0,
         Code.left(7) + Fullwidth(Code.mid(7)),
         true},
        {"mathematical bold pasted", {SelectAll(), Paste(MathBold(Code))}, 0, MathBold(Code), true},
        {"superscript digits pasted",
         {SelectAll(), Paste(Code.left(7) + "\u2077\u2075\u00B3\u00B9")},
         0,
         Code.left(7) + "\u2077\u2075\u00B3\u00B9",
         true},
        {"combining accent after the code",
         {SelectAll(), Paste(Code + "\u0301")},
         0,
         Code + "\u0301",
         false},
        // Built from a QChar: QString's conversion from UTF-8 drops a leading byte order mark.
        {"byte order mark before the code", {SelectAll(), Paste(bom + Code)}, 0, bom + Code, false},
        {"zero-width space inside",
         {SelectAll(), Type(half + "\u200B" + rest)},
         0,
         half + "\u200B" + rest,
         false},
        {"soft hyphen inside",
         {SelectAll(), Paste(half + "\u00AD" + rest)},
         0,
         half + "\u00AD" + rest,
         false},
        {"right-to-left override around",
         {SelectAll(), Paste(rlo + Code + pdf)},
         0,
         rlo + Code + pdf,
         false},
        {"left-to-right marks around",
         {SelectAll(), Type(lrm + Code + lrm)},
         0,
         lrm + Code + lrm,
         false},
        {"right-to-left mark after", {SelectAll(), Paste(Code + rlm)}, 0, Code + rlm, false},
        {"Hebrew after",
         {SelectAll(), Paste(Code + "\u05D3\u05D2")},
         0,
         Code + "\u05D3\u05D2",
         false},
        {"pasted after the box's own text", {Paste(Code)}, 0, "cheat form" + Code, false},
        {"pasted in one go", {SelectAll(), Paste(Code)}, 1, Cheater, false},
        {"pasted twice before a tick",
         {SelectAll(), Paste(Code), Paste(Code)},
         0,
         Code + Code,
         false},
        {"pasted again over cheater",
         {SelectAll(), Paste(Code), Tick(), SelectAll(), Paste(Code)},
         2,
         Cheater,
         false},
        {"undo after paying",
         {SelectAll(), Paste(Code), Tick(), Press(Qt::Key_Z, Qt::ControlModifier)},
         1,
         Cheater,
         false},
        {"typed key by key", {SelectAll(), TypeTicking(Code)}, 1, Cheater, false},
        // The watch pays the moment the box holds the code; later keys land after "cheater".
        {"typed on past the code", {SelectAll(), TypeTicking(Code + "x")}, 1, Cheater + "x", false},
        {"inserted in two halves",
         {SelectAll(), Insert(half), Tick(), Insert(rest)},
         1,
         Cheater,
         false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(QLocale::system().decimalPoint());
        auto* box = Find<QLineEdit>(w(), "Text1");
        QTimer* watch = Timer("Timer4");
        box->setFocus();
        for (const Step& step : c.steps) {
            Apply(box, step, watch);
            if (HasFatalFailure()) {
                return;
            }
        }
        Fire(watch);
        Fire(watch);
        // And the real timers too, for a while.
        QTest::qWait(20);

        if (c.foldsToCode) {
            EXPECT_EQ(c.box.normalized(QString::NormalizationForm_KC), Code);
        }
        EXPECT_EQ(box->text(), c.box);
        // The record holds exactly what the box shows.
        EXPECT_TRUE(s().CheatBoxText == c.box.toStdString());
        const std::string budget = std::to_string(120 + 1000 * c.payouts);
        EXPECT_EQ(s().Budget, budget);
        EXPECT_EQ(Label("Label10")->text().toStdString(), budget);
        const QString caption =
            ToQString(c.payouts > 0 ? game::CheaterCaption : game::DesignCaption);
        EXPECT_EQ(w().windowTitle(), caption);
        EXPECT_EQ(ToQString(s().WindowCaption), caption);
    }
}

// The 1 ms watch only compares the record's copy of the box with the code; copying or
// converting the box's text on a tick would allocate its size every time.
TEST_F(WindowTest, TheMillisecondWatchNeverCopiesTheBoxText) {
#ifndef KLEVUNYA_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted only with glibc's allocator or a sanitizer's";
#else
#ifdef KLEVUNYA_COUNT_WITH_HOOKS
    ASSERT_NE(HooksInstalled, 0);
#endif
    // A full box: copying it on every tick would allocate this much each time.
    constexpr qsizetype Size = window::CheatBoxMaxLength;
    auto* box = Find<QLineEdit>(w(), "Text1");
    QTimer* watch = Timer("Timer4");
    box->selectAll();
    box->insert(Code + QString(Size - Code.size(), QLatin1Char('x')));
    ASSERT_EQ(s().CheatBoxText.size(), static_cast<std::size_t>(Size));
    Fire(watch);

    auto allocated = [](auto&& work) {
        countedBytes = 0;
        counting = true;
        work();
        counting = false;
        return countedBytes.load();
    };
    constexpr int Ticks = 1000;
    const std::size_t perTicks = allocated([&] {
        for (int i = 0; i < Ticks; ++i) {
            Fire(watch);
        }
    });
    EXPECT_LT(perTicks, static_cast<std::size_t>(Size)) << "over " << Ticks << " ticks";
    EXPECT_EQ(s().Budget, "120");

    // The counter does see a copy of the text, on either side.
    const std::size_t stdCopy = allocated([&] { (void)box->text().toStdString(); });
    EXPECT_GE(stdCopy, static_cast<std::size_t>(Size));
    const std::size_t qtCopy = allocated([&] {
        QString copy = box->text();
        copy.detach();
    });
    EXPECT_GE(qtCopy, static_cast<std::size_t>(Size));
#endif
}

// Each select-all paste over a full box had Qt keep both boxes' characters as undo entries,
// 1 MiB a paste, for as long as the window lived. Now the box keeps at most its budget of
// entries, and a paste that fills the box passes it alone: none of the pastes stays undoable,
// the heap does not grow by them, and typing afterwards can be undone again.
TEST_F(WindowTest, PastesOfFullBoxesLeaveNoUndoHistoryBehind) {
    constexpr int Pastes = 40;
    // The history's storage stays within 2 MiB (see CheatBoxUndoBudget); the rest is slack for
    // the allocator and Qt's caches. Keeping every paste would hold Pastes MiB.
    constexpr long long MostGrowth = 3LL << 20;
    auto* box = Find<QLineEdit>(w(), "Text1");
    box->setFocus();
    const QString texts[] = {Repeat(Code, window::CheatBoxMaxLength),
                             Repeat(Code.mid(3) + Code.left(3), window::CheatBoxMaxLength)};
    auto pasteOver = [&](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    // Once first, so that the layout of a full box and the clipboard's copy are there already.
    pasteOver(texts[1]);
    const std::optional<long long> before = HeapInUse();
    for (int i = 0; i < Pastes; ++i) {
        pasteOver(texts[i % 2]);
    }
    const std::optional<long long> after = HeapInUse();
    const QString& last = texts[(Pastes - 1) % 2];
    ASSERT_EQ(box->text(), last);
    EXPECT_TRUE(s().CheatBoxText == last.toStdString());

    int steps = 0;
    while (box->isUndoAvailable() && steps <= Pastes) {
        box->undo();
        ++steps;
    }
    EXPECT_EQ(steps, 0) << "undo steps left after " << Pastes << " pastes";
    if (before && after) {
        EXPECT_LT(*after - *before, MostGrowth) << "bytes kept by " << Pastes << " pastes";
    }

    // Two keys taken back and two typed: each can be undone, in turn.
    box->setText(last);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeKeys(box, QStringLiteral("ab"), nullptr);
    ASSERT_EQ(box->text(), last.chopped(2) + "ab");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), last.chopped(2));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), last);
    EXPECT_TRUE(s().CheatBoxText == last.toStdString());
}

// Emptying the history must not show: the box holds the same text, cursor and selection after
// every step as a plain line edit that keeps its whole history, the two emit the same
// textEdited and textChanged, the record follows, and no rule runs. Undo within the budget
// works as in the plain box; the steps that pass it come in every way an edit can leave the
// cursor: at the end, mid-text, and on a selection made either way.
TEST_F(WindowTest, EmptyingTheUndoHistoryChangesNothingElseInTheBox) {
    constexpr int Max = window::CheatBoxMaxLength;
    const QString a = Repeat(QString::fromUtf8("клёв "), Max);
    const QString b = Repeat(QStringLiteral("reef "), Max);
    const QString small = QString::fromUtf8("Удочка");
    struct EditCase {
        const char* name;
        std::vector<Step> steps;
        // The steps, counted from 1, that pass the budget: the history is empty after them.
        std::vector<std::size_t> emptying;
    };
    const std::vector<EditCase> cases = {
        {"select-all pastes of full boxes",
         {SelectAll(), Paste(a), SelectAll(), Paste(b), Type(small), Press(Qt::Key_Backspace),
          Type(small)},
         {2, 4}},
        {"undo and redo within the budget",
         {SelectAll(), Paste(a.left(12000)), Press(Qt::Key_Z, Qt::ControlModifier),
          Press(Qt::Key_Y, Qt::ControlModifier), Press(Qt::Key_Z, Qt::ControlModifier),
          Type(small)},
         {}},
        {"a paste that stops mid-text",
         {SelectAll(), Paste(a.left(20000)), Press(Qt::Key_Home), Paste(b.left(20000)),
          Press(Qt::Key_Backspace), Press(Qt::Key_Left), Type(small)},
         {4}},
        {"an input method's commit selecting rightwards",
         {SelectAll(), Commit(a, 100, 50), Press(Qt::Key_Right, Qt::ShiftModifier), Type(small)},
         {2}},
        {"an input method's commit selecting leftwards",
         {SelectAll(), Commit(a.left(Max - 10), 150, -50), Press(Qt::Key_Right, Qt::ShiftModifier),
          Type(small)},
         {2}},
        {"an input method's text over a full box, unselected",
         {SelectAll(), Paste(a), Press(Qt::Key_Home), Replace(b, 0, Max), Type(small)},
         {2, 4}},
        {"typing undone and redone",
         {Type(small), Press(Qt::Key_Z, Qt::ControlModifier), Press(Qt::Key_Y, Qt::ControlModifier),
          Press(Qt::Key_Z, Qt::ControlModifier), Select(2, 3), Type(small)},
         {}},
    };

    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(QLocale::system().decimalPoint());
        auto* box = Find<QLineEdit>(w(), "Text1");
        QTimer* watch = Timer("Timer4");
        box->setFocus();
        QLineEdit plain(ToQString(window::TextBox.text));
        plain.setMaxLength(Max);
        QStringList gameSignals, plainSignals;
        const std::pair<QLineEdit*, QStringList*> logs[] = {{box, &gameSignals},
                                                            {&plain, &plainSignals}};
        for (const auto& [edit, list] : logs) {
            QStringList* log = list;
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             [log](const QString& text) { log->append("edited " + text); });
            QObject::connect(edit, &QLineEdit::textChanged, edit,
                             [log](const QString& text) { log->append("changed " + text); });
        }
        int captions = 0;
        QObject::connect(&w(), &QWidget::windowTitleChanged, &w(), [&] { ++captions; });

        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("after step " + std::to_string(i + 1));
            Apply(box, c.steps[i], watch);
            Apply(&plain, c.steps[i], watch);
            if (HasFatalFailure()) {
                return;
            }
            Fire(watch);
            // Not ASSERT_EQ: the texts run to tens of thousands of characters.
            ASSERT_TRUE(box->text() == plain.text())
                << box->text().size() << " and " << plain.text().size() << " characters";
            const bool emptying =
                std::find(c.emptying.begin(), c.emptying.end(), i + 1) != c.emptying.end();
            if (emptying) {
                EXPECT_FALSE(box->isUndoAvailable());
                EXPECT_TRUE(plain.isUndoAvailable());
            }
            EXPECT_EQ(box->cursorPosition(), plain.cursorPosition());
            EXPECT_EQ(box->selectionStart(), plain.selectionStart());
            EXPECT_EQ(box->selectionLength(), plain.selectionLength());
            EXPECT_TRUE(gameSignals == plainSignals)
                << gameSignals.size() << " and " << plainSignals.size() << " signals";
            EXPECT_TRUE(s().CheatBoxText == box->text().toStdString());
        }
        EXPECT_EQ(captions, 0);
        EXPECT_EQ(s().Budget, "120");
    }
}

}  // namespace
}  // namespace window_test
