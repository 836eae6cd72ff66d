#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix for the Windows tests, once: Windows 10, the oldest the game runs on
# (Wine 8 pretends to be Windows 7, which the installer refuses), no crash dialogs, no menu
# entries on the build machine's desktop, no Mono or Gecko installers.
# Usage: wine-prefix.sh PREFIX   (needs DISPLAY)
set -euo pipefail
prefix=$1
# What the ready mark holds; a prefix made to an older recipe is made again.
recipe="windows 10"
[[ "$(cat "$prefix/.klevunya-ready" 2>/dev/null)" == "$recipe" ]] && exit 0
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
[[ -x "$wine" ]] || wine="$(command -v wine64 || command -v wine)"
"$wine" wineboot -i >/dev/null 2>&1
"$wine" winecfg /v win10 >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d '' /f >/dev/null 2>&1
"$(dirname "$wine")/wineserver" -w
echo "$recipe" >"$prefix/.klevunya-ready"
