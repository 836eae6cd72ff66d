# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a text file as Windows editors read it: CRLF line ends, and with BOM=ON a UTF-8
# byte-order mark, without which the Notepad of Windows 10 before version 1903 takes Cyrillic
# text for the ANSI code page. With CONFIGURE=ON, @NAME@ becomes the value of NAME given
# with -D.
# Usage: cmake -DIN=FILE -DOUT=FILE [-DBOM=ON] [-DCONFIGURE=ON -DNAME=VALUE...]
#            -P text-for-windows.cmake
file(READ "${IN}" text)
if(CONFIGURE)
    string(CONFIGURE "${text}" text @ONLY)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
if(BOM)
    string(ASCII 239 187 191 bom)
    string(PREPEND text "${bom}")
endif()
file(WRITE "${OUT}" "${text}")
