#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game binary under a bare virtual X display in a Russian locale and checks
# what only its entry point decides: the opening looks exactly as the window set up by the
# tests draws it (style, faces, palette; not the desktop's), and a drying writes the salt
# left with the locale's decimal comma.
# Usage: check_app.sh GAME_BINARY LAYOUT_POINTS REFERENCE_LOOK
set -euo pipefail
bin=$1 points=$2 reference=$3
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

# A Russian locale: Qt reads its name from the environment, so it need not be installed.
LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 xsession_launch "$work/game.log" "$bin"
xsession_wait_window 30 --pid "$xsession_game" || fail "no window"
wid=$xsession_wid
shoot() { import -window "$wid" "$1" 2>/dev/null; }
# The first frame can take a moment after the window maps; the wait only guards a hang.
for _ in $(seq 50); do
    shoot "$work/game-opening.png"
    [[ "$(differing "$work/game-opening.png" "$work/opening.png")" == 0 ]] && break
    sleep 0.1
done
count=$(differing "$work/game-opening.png" "$work/opening.png")
[[ "$count" == 0 ]] || fail "the opening differs from the window drawn in tests by $count pixels"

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
