#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X-session helper with two displays side by side, as the benchmark runs its pairs: each
# display its own server, the game's window only on the display it was started on, a server
# that ends noticed on its own display alone; and the ends of a game: a close request to a
# game that has ended fails, the TERM signal ends it and leaves only the servers to stop.
# Usage: check_x_session.sh GAME_BINARY
set -euo pipefail
bin=$1
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Waits until process PID has ended; the wait only keeps a hang from stalling the test.
wait_ended() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "process $1 still runs after 10 s"
}

xsession_start --screen 1024x768x24 || fail "no first display"
xsession_start --screen 1024x768x24 || fail "no second display"
((${#xsession_displays[@]} == 2)) || fail "${#xsession_displays[@]} displays recorded, not 2"
first=${xsession_displays[0]} second=${xsession_displays[1]}
[[ "$first" != "$second" ]] || fail "both displays are $first"
[[ "$DISPLAY" == "$second" ]] || fail "DISPLAY is $DISPLAY after the second start, not $second"
first_server=${xsession_servers[$first]:-} second_server=${xsession_servers[$second]:-}
[[ -n "$first_server" && -n "$second_server" && "$first_server" != "$second_server" ]] ||
    fail "the displays' servers are '$first_server' and '$second_server'"
servers="$first_server $second_server"
[[ "${xsession_pids[*]}" == "$servers" ]] || fail "tracked '${xsession_pids[*]}', not '$servers'"

# The game on the first display: its window there, none of it on the second.
DISPLAY=$first xsession_launch "$work/game.log" "$bin" || fail "the game was not started"
game=$xsession_game
DISPLAY=$first xsession_wait_window 30 --pid "$game" || fail "no window on $first"
[[ -z "$(DISPLAY=$second xdotool search --onlyvisible --pid "$game" 2>/dev/null || true)" ]] ||
    fail "the game started on $first shows a window on $second"
xsession_kill || fail "the running game was not ended"
kill -0 "$game" 2>/dev/null && fail "the game still runs after xsession_kill"
((xsession_status != 0)) || fail "a game ended by its TERM signal reports status 0"
[[ -z "$xsession_game" ]] || fail "xsession_game still names the ended game"
[[ "${xsession_pids[*]}" == "$servers" ]] ||
    fail "after the game ended, tracked '${xsession_pids[*]}', not '$servers'"
xsession_kill 2>/dev/null && fail "a second xsession_kill of the same game passed"

# A game that ends by itself before the close request.
DISPLAY=$first xsession_launch "$work/short.log" bash -c 'exit 3' || fail "not started"
wait_ended "$xsession_game"
xsession_close 5 2>/dev/null && fail "a close request to an ended game passed"
[[ "$xsession_reason" == "the game ended before the close request" ]] ||
    fail "the close request to an ended game gave '$xsession_reason'"

# The second server ended: its display refuses a game, the first still takes one, and what
# goes wrong there is not blamed on the ended server.
kill "$second_server"
wait_ended "$second_server"
DISPLAY=$second xsession_launch "$work/late.log" "$bin" 2>"$work/late.err" &&
    fail "a game was started on $second after its server ended"
grep -qF "the X server of $second has ended" "$work/late.err" ||
    fail "the refusal on $second said: $(cat "$work/late.err")"
DISPLAY=$first xsession_launch "$work/again.log" bash -c 'exit 0' ||
    fail "the first display took no program after the second server ended"
DISPLAY=$first xsession_wait_window 30 --pid "$xsession_game" 2>"$work/again.err" &&
    fail "a program that shows no window was found one"
grep -qF "the game ended before its window showed" "$work/again.err" ||
    fail "the wait for a window that never came said: $(cat "$work/again.err")"
grep -qF "X server" "$work/again.err" &&
    fail "the first server, still running, was taken for the second: $(cat "$work/again.err")"

xsession_stop
for pid in $servers; do
    kill -0 "$pid" 2>/dev/null && fail "server $pid still runs after xsession_stop"
done
((${#xsession_displays[@]} == 0 && ${#xsession_pids[@]} == 0)) ||
    fail "xsession_stop left displays '${xsession_displays[*]}' and processes '${xsession_pids[*]}'"
echo "PASS"
