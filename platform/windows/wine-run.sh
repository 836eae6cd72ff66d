#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine: the emulator of the cross-built test suite.
# Wine keeps its state in a prefix of the build's own (KLEVUNYA_WINEPREFIX, or WINEPREFIX),
# made with platform/windows/wine-prefix.sh. Even console programs need an X display,
# because Qt and Wine create hidden windows.
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
    echo "wine-run.sh: no DISPLAY; run the Windows tests through platform/windows/test.sh" >&2
    exit 1
fi
export WINEPREFIX="${KLEVUNYA_WINEPREFIX:-${WINEPREFIX:-}}"
if [[ -z "$WINEPREFIX" || ! -d "$WINEPREFIX/drive_c" ]]; then
    echo "wine-run.sh: no Wine prefix; run the Windows tests through platform/windows/test.sh" >&2
    exit 1
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=d}"
# Wine keeps QT_* variables of the build machine away from Windows programs unless they are
# given again with WINE in front; the tests' QT_QPA_PLATFORM and QT_SCALE_FACTOR must arrive.
while IFS='=' read -r name _; do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
# Wine names files in the locale's character set: under a bare C locale a Cyrillic name, such
# as the Start-menu shortcut's, cannot be written at all.
if [[ "$(locale charmap 2>/dev/null)" != "UTF-8" ]]; then
    export LC_ALL=C.UTF-8
fi
# Qt writes its messages to the debugger unless told that stderr is the place.
export WINEQT_FORCE_STDERR_LOGGING=1
wine=/usr/lib/wine/wine64
[[ -x "$wine" ]] || wine="$(command -v wine64 || command -v wine)"
exec "$wine" "$@"
