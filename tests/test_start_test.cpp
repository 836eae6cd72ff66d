// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every program that runs the game window starts with: Qt's warnings made fatal, the
// platforms' notices excepted, and a runtime folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QtGlobal>
#include <cstdlib>
#include <functional>

#include "qt_messages.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(pond, "klevunya.pond")

// A child that runs the whole program again, rather than a fork of this one with its threads.
class QtMessages : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

struct FatalCase {
    const char* name;
    std::function<void()> say;
    const char* shown;  // what the dying program writes
};

// The notices' words count only whole, of their type and category, on their platform.
TEST_F(QtMessages, AnyOtherWarningEndsAFatalProgramAndIsShown) {
    const FatalCase cases[] = {
        {"warning", [] { qWarning("The fish took the hook twice"); }, "took the hook twice"},
        {"critical", [] { qCritical("The pond ran dry"); }, "The pond ran dry"},
        {"notice's words as a critical", [] { qCritical("This plugin does not support raise()"); },
         "support raise"},
        {"notice's words in a category",
         [] { qCWarning(pond, "This plugin does not support raise()"); }, "support raise"},
        {"more than a notice's words",
         [] { qWarning("This plugin does not support raise() in time"); }, "in time"},
        {"another platform's notice",
         [] {
             qCritical(
                 "EnableNonClientDpiScaling() failed for HWND 0x1f (120) (Call not implemented.)");
         },
         "EnableNonClientDpiScaling"},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                test_support::MakeQtWarningsFatal();
                c.say();
                std::_Exit(0);
            },
            c.shown);
    }
}

// A message box shown and raised makes the offscreen platform say that it sets no size hints
// and raises nothing, and the program goes on.
TEST_F(QtMessages, TheOffscreenPlatformsNoticesLeaveAFatalProgramRunning) {
    ASSERT_EQ(QApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EXIT(
        {
            test_support::MakeQtWarningsFatal();
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Клевуня"),
                            QStringLiteral("Клюёт!"), QMessageBox::Ok);
            box.show();
            QApplication::processEvents();
            box.raise();
            QApplication::processEvents();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

#ifdef Q_OS_UNIX
// Qt keeps to a runtime folder only if its user alone may enter it, and warns otherwise.
TEST(TestStart, TheRuntimeFolderIsOnlyItsUsers) {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), folder);
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(info.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}
#endif

}  // namespace
