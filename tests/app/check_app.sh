#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game binary under a bare virtual X display and checks what only its entry
# point decides: the opening looks exactly as the window set up by the tests draws it (style,
# faces, palette; not the desktop's), also when the desktop raises the font DPI alone, and in
# a Russian locale a drying writes the salt left with the decimal comma.
# Usage: check_app.sh GAME_BINARY LAYOUT_POINTS REFERENCE_LOOK
set -euo pipefail
bin=$1 points=$2 reference=$3
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
for tool in import compare; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool; run tools/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s "$work/game.log" ]] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}
# Pixels that differ between two pictures, within a rectangle (x y w h) when one is given.
differing() {
    local a=$1 b=$2 crop=()
    if (($# > 2)); then crop=(-crop "${5}x${6}+${3}+${4}" +repage); fi
    convert "$a" "${crop[@]}" "$work/a.png" && convert "$b" "${crop[@]}" "$work/b.png" &&
        compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

xsession_start || fail "no X session"
xsession_points "$points" || fail "no layout"
"$reference" "$work/opening.png" "$work/drying.png" "," >"$work/reference.log" 2>&1 ||
    { cat "$work/reference.log" >&2; fail "the reference pictures were not drawn"; }

shoot() { import -window "$wid" "$1" 2>/dev/null; }
# Starts the game with the environment given, waits for its window and checks that its first
# frame is the reference opening; sets wid.
open_and_compare() {
    local what=$1
    shift
    xsession_launch "$work/game.log" env "$@" "$bin"
    xsession_wait_window 30 --pid "$xsession_game" || fail "no window ($what)"
    wid=$xsession_wid
    # The first frame can take a moment after the window maps; the wait only guards a hang.
    local count=
    for _ in $(seq 50); do
        shoot "$work/game-opening.png"
        count=$(differing "$work/game-opening.png" "$work/opening.png")
        [[ "$count" == 0 ]] && return 0
        sleep 0.1
    done
    fail "the opening $what differs from the window drawn in tests by $count pixels"
}
close_game() {
    xsession_kill || fail "the game ended before it was closed"
}

# Desktops that raise the font DPI alone, with Qt's scaling off, change nothing: the layout
# is in pixels and so are the texts.
open_and_compare "with QT_FONT_DPI=144 and no scaling" QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=0
close_game
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	120"
open_and_compare "with Xft.dpi 120 and no scaling" QT_ENABLE_HIGHDPI_SCALING=0
close_game
xprop -root -remove RESOURCE_MANAGER

# A Russian locale: Qt reads its name from the environment, so it need not be installed.
open_and_compare "in a Russian locale" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8

click() { xdotool mousemove --window "$wid" $1 click 1; }
# The draws repeat on every run, and a catchable fish is up within the first second.
click "$(xsession_point Command1)"
end=$((SECONDS + 3))
while ((SECONDS < end)); do
    for fish in label1 label2 label3 label4 label5; do click "$(xsession_point "$fish")"; done
done
click "$(xsession_point Command4)"
click "$(xsession_point Command6)"
click "$(xsession_point Command5)"
read -r x y w h <<<"$(xsession_rect Label17)"
for _ in $(seq 50); do
    shoot "$work/game-drying.png"
    [[ "$(differing "$work/game-drying.png" "$work/drying.png" "$x" "$y" "$w" "$h")" == 0 ]] && break
    sleep 0.1
done
count=$(differing "$work/game-drying.png" "$work/drying.png" "$x" "$y" "$w" "$h")
[[ "$count" == 0 ]] || fail "the salt left after a drying differs from \"0,9\" by $count pixels"
echo "PASS"
