#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real game under a virtual X display, and a check of the close box.
#
# Usage: tools/screenshot.sh [OPENING.png [MID-TRIP.png]]
#   OPENING.png   the client area as the player first sees it (default build/screenshot.png)
#   MID-TRIP.png  optional: a second shot a moment after "Пойти на рыбалку" was clicked,
#                 with a fish on show
# The game binary is build/app/klevunya unless KLEVUNYA_BIN names another; build it first
# (cmake --build build --target klevunya). A small window manager gives the window its frame,
# so the last step closes the game through its close box and expects it to end at once.
# It also checks that the window manager sees the caption exactly as the game sets it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

opening="${1:-build/screenshot.png}"
midtrip="${2:-}"
bin="${KLEVUNYA_BIN:-build/app/klevunya}"
[[ -x "$bin" ]] || { echo "no game binary at $bin; build target klevunya first" >&2; exit 1; }
for tool in Xvfb openbox xdotool wmctrl xprop import identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool; run tools/setup.sh" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Let the server pick a free display number and tell it back.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$bin" &
game=$!
pids+=("$game")
wid="$(timeout 20 xdotool search --sync --onlyvisible --classname klevunya | head -n 1)"
# Let the first paint finish.
sleep 1

# The caption as the window manager sees it: exactly the game's, nothing appended.
caption="$(xprop -id "$wid" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')"
expected="Клевуня$(printf '%62s' '')--- посвящается рыболову Плавничкову   (-:"
if [[ "$caption" != "$expected" ]]; then
    echo "caption differs: '$caption'" >&2
    exit 1
fi
echo "caption: exact"

mkdir -p "$(dirname "$opening")"
import -window "$wid" "$opening"
echo "opening shot: $opening ($(identify -format '%wx%h' "$opening"))"

if [[ -n "$midtrip" ]]; then
    # Command1's centre; the first fish shows 300 ms later, and one is up at every moment after.
    xdotool mousemove --window "$wid" 608 452 click 1
    sleep 1.1
    mkdir -p "$(dirname "$midtrip")"
    import -window "$wid" "$midtrip"
    echo "mid-trip shot: $midtrip"
fi

# The close box, as the window manager delivers it: the game must end at once, with status 0.
wmctrl -i -c "$wid"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
    echo "close box: the game is still running 5 s after the close request" >&2
    exit 1
fi
status=0
wait "$game" || status=$?
[[ "$status" -eq 0 ]] || { echo "close box: the game ended with status $status" >&2; exit 1; }
echo "close box: the game ended at once with status 0"
