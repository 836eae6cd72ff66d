// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds Wine's desktop open for the whole Windows test suite (platform/windows/test.sh).
// Wine starts the desktop's process for the first program that asks for the desktop and ends
// it a second after the last one leaves. Started by a test's program, it would keep that
// program's output open for as long as any other program used the desktop, and the test
// would run into its time limit long after it had passed. Asked for here first, the desktop
// is started with this program's output and stays up until the suite stops Wine's server.
#include <windows.h>

#include <cstdio>

int main() {
    if (GetDesktopWindow() == nullptr) {
        std::fputs("no desktop\n", stderr);
        return 1;
    }
    // The suite waits for this line before it runs the first test.
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
