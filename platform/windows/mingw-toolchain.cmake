# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
# Used for the static Qt build; the game itself goes through Qt's own
# qt.toolchain.cmake, which chains to this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KLEVUNYA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KLEVUNYA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KLEVUNYA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KLEVUNYA_MINGW_TRIPLE}-windres)

# Look for headers, libraries and packages only in the MinGW sysroot, never
# among the Linux ones; programs (moc, rcc) still come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KLEVUNYA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
