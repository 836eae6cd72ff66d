#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows edition (build.sh) and runs its whole test suite under Wine: the game's
# own tests cross-built for Windows, and the checks of the program, the zip and the installer.
# With --screenshots it also saves the Windows edition's shots into docs/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/platform/windows"
build="${KLEVUNYA_WINDOWS_BUILD:-$root/build-windows}"
export KLEVUNYA_WINDOWS_BUILD="$build"

"$here/build.sh"

source "$root/tools/x-session.sh"
work="$(mktemp -d)"
cleanup() {
    WINEPREFIX="$build/wineprefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT

# One virtual display with a window manager for the whole suite, large enough for the
# window at 200 %.
xsession_start --wm --screen 1920x1200x24 || exit 1
# The Windows programs pick their own platform plugin.
unset QT_QPA_PLATFORM

export KLEVUNYA_WINEPREFIX="$build/wineprefix"
"$here/wine-prefix.sh" "$KLEVUNYA_WINEPREFIX"
# One Wine server for every test, kept up between them, with Wine's own background programs
# started here: started by a test's program, they would hold its output open and the
# listing of its test cases would never end.
# A server left from an earlier run may still be tied to a display that is gone.
WINEPREFIX="$KLEVUNYA_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true
WINEPREFIX="$KLEVUNYA_WINEPREFIX" /usr/lib/wine/wineserver -p
"$here/wine-run.sh" cmd /c exit >/dev/null 2>&1 </dev/null ||
    { echo "Wine does not start programs in $KLEVUNYA_WINEPREFIX" >&2; exit 1; }
# Wine's desktop, held up for every test by a program of the suite's own, so that no test's
# program starts it (platform/windows/tests/desktop_keeper.cpp). Stopping the server ends both.
"$here/wine-run.sh" "$build/windows_desktop_keeper.exe" >"$work/desktop.log" 2>&1 </dev/null &
keeper=$!
for _ in $(seq 300); do
    grep -q '^ready' "$work/desktop.log" && break
    kill -0 "$keeper" 2>/dev/null || break
    sleep 0.1
done
grep -q '^ready' "$work/desktop.log" ||
    { echo "Wine's desktop did not start: $(cat "$work/desktop.log")" >&2; exit 1; }

if [[ "${1:-}" == "--screenshots" ]]; then
    bash "$here/tests/smoke.sh" "$build/dist/klevunya.exe" "$here/wine-run.sh" \
        "$build/klevunya_layout_points.exe" \
        "$(sed -n 's/^WebSiteAddress:STRING=//p' "$build/CMakeCache.txt")" "$work/shots"
    cp "$work/shots/opening.png" "$root/docs/screenshot-windows.png"
    cp "$work/shots/fishing.png" "$root/docs/screenshot-windows-fishing.png"
    echo "Windows shots written to docs/"
    exit 0
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
