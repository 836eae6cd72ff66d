// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the texts of the controls of every visible window with a given title, as UTF-8, one
// control a block: what a page of the installer shows, for check_installer.sh to read.
// Usage: window_texts TITLE
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    std::wstring title;
    std::vector<HWND> windows;
};

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// A control of another process answers WM_GETTEXT itself; GetWindowText would not ask it.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied)) {
        return {};
    }
    text.resize(copied);
    return text;
}

// The installer's wizard adds a space to its title on some pages.
std::wstring Trimmed(std::wstring text) {
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
}

BOOL CALLBACK Visit(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    if (IsWindowVisible(window) && Trimmed(TextOf(window)) == wanted->title) {
        wanted->windows.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK Print(HWND control, LPARAM) {
    if (IsWindowVisible(control)) {
        const std::string text = Utf8(TextOf(control));
        if (!text.empty()) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputs("\n\n", stdout);
        }
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: window_texts TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], {}};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.windows.empty()) {
        std::fprintf(stderr, "window_texts: no visible window titled %s\n",
                     Utf8(search.title).c_str());
        return 1;
    }
    for (HWND window : search.windows) {
        EnumChildWindows(window, Print, 0);
    }
    return 0;
}
