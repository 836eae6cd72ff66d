#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a scratch prefix, starts the binary the desktop entry names under a
# virtual X display, and checks that its window's class is the entry's StartupWMClass.
# Usage: check_wm_class.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 scratch=$2 id=$3
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
desktop=$scratch/prefix/share/applications/$id.desktop
wm_class=$(desktop_key "$desktop" StartupWMClass)
exec=$(desktop_key "$desktop" Exec)
program=$scratch/prefix/bin/${exec%% *}
[[ -n "$wm_class" ]] || { echo "FAIL: no StartupWMClass in $desktop" >&2; exit 1; }
[[ -x "$program" ]] || { echo "FAIL: Exec=$exec is not installed" >&2; exit 1; }

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

"$program" 2>"$scratch/game.log" &
game=$!
pids+=("$game")
# The wait only guards against a game that never shows a window.
wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1 || true)
[[ -n "$wid" ]] || { cat "$scratch/game.log" >&2; echo "FAIL: no window from $program" >&2; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
line=$(xprop -id "$wid" WM_CLASS)
[[ "$line" =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] ||
    fail "unexpected WM_CLASS property: $line"
[[ "${BASH_REMATCH[2]:-}" == "$wm_class" ]] ||
    fail "window class is '${BASH_REMATCH[2]:-}', the desktop entry says StartupWMClass=$wm_class"

finish
