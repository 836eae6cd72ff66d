#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game binary into one state under a virtual X display with a window manager,
# then closes the window through the window manager's close request: the process must end at
# once with status 0. While a message box is open, a close request must leave the window and
# its box both on screen.
# Usage: close_game.sh GAME_BINARY LAYOUT_POINTS STATE
# LAYOUT_POINTS is the klevunya_layout_points tool, which names the controls' places.
# States: ashore (also checks the caption), fishing, drying, box-answered, close-under-box, out-of-worms-stacked.
set -euo pipefail
bin=$1 points=$2 state=$3
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
for tool in import md5sum xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool; run tools/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() {
    echo "FAIL ($state): $*" >&2
    [[ -s "$work/game.log" ]] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

xsession_start --wm || fail "no X session"
xsession_points "$points" || fail "no layout"
xsession_launch "$work/game.log" "$bin" || fail "the game was not started"
game=$xsession_game
# The waits below only keep a broken game from hanging the test; no timing is checked.
xsession_wait_window 30 --pid "$game" || fail "no window"
wid=$xsession_wid
sleep 0.5

# Places in the client area, by control.
command1=$(xsession_point Command1) command4=$(xsession_point Command4)
command5=$(xsession_point Command5) command6=$(xsession_point Command6)
command13=$(xsession_point Command13)
go_button=$(xsession_rect Command1) leave_button=$(xsession_rect Command4)
label14=$(xsession_rect Label14)
# One spot inside each catchable fish: its centre, clear of every control above it.
fish_spots=()
for fish in label1 label2 label3 label4 label5; do fish_spots+=("$(xsession_point "$fish")"); done

click() { xdotool mousemove --window "$wid" $1 click 1; }
# A checksum of what a rectangle (x y w h) of the window shows.
look() {
    local x=$1 y=$2 w=$3 h=$4
    import -window "$wid" -crop "${w}x${h}+${x}+${y}" +repage rgb:- 2>/dev/null | md5sum
}
# The game's other shown windows: its message boxes.
boxes() { xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -vx "$wid" || true; }
box_count() { boxes | grep -c . || true; }
wait_boxes() {
    local want=$1 tries=$2
    for _ in $(seq "$tries"); do
        [[ "$(box_count)" -eq "$want" ]] && return 0
        sleep 0.1
    done
    fail "expected $want message boxes, found $(box_count)"
}
# Presses Return in every box, the top one first by trial: a box under another ignores keys.
answer_all() {
    for _ in $(seq 20); do
        local box
        for box in $(boxes); do
            # Not --sync: a box under another may never become the active window.
            xdotool windowactivate "$box" 2>/dev/null || true
            sleep 0.2
            xdotool key --clearmodifiers Return
            sleep 0.2
        done
        [[ "$(box_count)" -eq 0 ]] && return 0
    done
    fail "$(box_count) message boxes would not close"
}
# Waits until a rectangle no longer shows what it showed at the opening.
wait_changed() {
    local what=$1 opening=$2 rect=$3
    for _ in $(seq 50); do
        [[ "$(look $rect)" != "$opening" ]] && return 0
        sleep 0.1
    done
    fail "$what never showed"
}

go_button_opening=$(look $go_button)
leave_button_opening=$(look $leave_button)
countdown_opening=$(look $label14)

case "$state" in
    ashore)
        # The caption as the window manager sees it: exactly the game's, nothing appended.
        expected="Клевуня$(printf '%62s' '')--- посвящается рыболову Плавничкову   (-:"
        caption=$(LC_ALL=C.UTF-8 xprop -id "$wid" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
        [[ "$caption" == "$expected" ]] || fail "the window manager sees the caption '$caption'"
        ;;
    fishing)
        click "$command1"
        wait_changed "the enabled leave button" "$leave_button_opening" "$leave_button"
        ;;
    drying)
        # The draws repeat on every run, and a catchable fish is up within the first second.
        click "$command1"
        end=$((SECONDS + 3))
        while ((SECONDS < end)); do
            for spot in "${fish_spots[@]}"; do click "$spot"; done
        done
        click "$command4"
        click "$command6"
        click "$command5"
        sleep 0.5
        [[ "$(box_count)" -eq 0 ]] || fail "the drying did not start (no fish caught?)"
        wait_changed "the drying countdown" "$countdown_opening" "$label14"
        ;;
    box-answered)
        click "$command13"
        wait_boxes 1 50
        answer_all
        ;;
    close-under-box)
        click "$command13"
        wait_boxes 1 50
        wmctrl -i -c "$wid"
        sleep 1
        kill -0 "$game" 2>/dev/null || fail "a close request under an open box ended the game"
        xdotool search --onlyvisible --pid "$game" | grep -qx "$wid" ||
            fail "the window went away under its box"
        [[ "$(box_count)" -eq 1 ]] || fail "the box went away without its answer"
        answer_all
        ;;
    out-of-worms-stacked)
        # Fifty worms last fifty ticks of 300 ms; a box asked for before the last one is still
        # open when the next tick finds no worm and opens its own box over it.
        click "$command1"
        sleep 12.5
        click "$command13"
        wait_boxes 1 50
        wait_boxes 2 150
        answer_all
        wait_changed "the disabled go button" "$go_button_opening" "$go_button"
        [[ "$(look $leave_button)" != "$leave_button_opening" ]] ||
            fail "the leave button is not enabled after the worms ran out"
        ;;
    *) fail "unknown state" ;;
esac

xsession_close 10 || fail "$xsession_reason"
[[ "$xsession_status" -eq 0 ]] || fail "the game ended with status $xsession_status"
echo "PASS ($state): closed at once with status 0"
