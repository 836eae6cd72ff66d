# shellcheck shell=bash disable=SC2034  # (the variables set here are read by the callers)
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared start-up of a virtual X session for the scripts that drive the real game: a private
# Xvfb, optionally a window manager, the game, its window, closing it, and the layout's points.
# Source it from bash; it defines functions and variables only, and sets no trap of its own:
# the caller's EXIT trap calls xsession_stop.
#
#   xsession_start [--wm] [--screen WxHxD]  a display (and openbox); exports DISPLAY,
#                                           QT_QPA_PLATFORM=xcb and, if unset, a private
#                                           XDG_RUNTIME_DIR; adds DISPLAY to
#                                           xsession_displays, so that a second call starts a
#                                           second display beside the first
#   xsession_launch LOG COMMAND...          once the display serves, starts the game in the
#                                           background, its output in LOG; sets xsession_game
#   xsession_wait_window SECONDS SEARCH...  waits for the game's first shown window, found by
#                                           `xdotool search --onlyvisible SEARCH...`, giving up
#                                           when xsession_game, if set, ends; sets xsession_wid
#   xsession_close SECONDS                  the window manager's close request on xsession_wid,
#                                           then waits for the game to end; sets
#                                           xsession_status, or xsession_reason when it fails
#   xsession_kill                           ends the game without a window manager: a TERM
#                                           signal, then waits for it; fails if it had ended
#   xsession_track PID                      one more process for xsession_stop to end
#   xsession_stop                           ends every process started here, last first, and
#                                           removes the runtime folder made here
#   xsession_points TOOL [RUNNER]           reads the layout's rows from the layout-points tool
#   xsession_point NAME                     "X Y": the centre of a control, in client pixels
#   xsession_rect NAME                      "X Y W H": its rectangle, in client pixels
# Used by those only: xsession_start_server, xsession_wait_serving, xsession_display_server,
# xsession_start_wm, xsession_reap, xsession_untrack, xsession_lookup.
# xsession_game is the game until xsession_close or xsession_kill has seen it end.
# Every function prints its reason to stderr and returns 1 when it fails; none exits.

xsession_pids=()
xsession_displays=()
xsession_reason=
xsession_runtime=
xsession_game=
xsession_wid=
xsession_status=
# The Xvfb process of each display started here.
declare -gA xsession_servers=() xsession_rects=() xsession_centres=()

xsession_track() {
    xsession_pids+=("$1")
}

# Drops a process that has ended and been reaped: its number may go to another process,
# which xsession_stop must not signal.
xsession_untrack() {
    local pid kept=()
    for pid in "${xsession_pids[@]}"; do
        [[ "$pid" == "$1" ]] || kept+=("$pid")
    done
    xsession_pids=("${kept[@]}")
}

# Prints the process of the Xvfb started here for DISPLAY, or nothing for another server.
xsession_display_server() {
    if [[ -n "${DISPLAY:-}" ]]; then
        echo "${xsession_servers[$DISPLAY]:-}"
    fi
}

xsession_start() {
    local wm="" screen=1024x768x24
    while (($#)); do
        case "$1" in
            --wm) wm=1 ;;
            --screen) screen=$2; shift ;;
            *) echo "xsession_start: unknown option $1" >&2; return 1 ;;
        esac
        shift
    done
    local tool
    for tool in Xvfb xdotool ${wm:+openbox wmctrl}; do
        command -v "$tool" >/dev/null || { echo "missing $tool; run tools/setup.sh" >&2; return 1; }
    done
    # Qt wants a private runtime folder, which a desktop session provides and a bare CI shell
    # does not; without one every Qt program warns at start, and aborts under
    # QT_FATAL_WARNINGS.
    if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
        xsession_runtime=$(mktemp -d) || return 1
        export XDG_RUNTIME_DIR=$xsession_runtime
    fi
    # A server that reports its number and then does not serve is dropped for another one;
    # the log of the last try is shown if none serves.
    local try log
    log=$(mktemp)
    for try in 1 2 3; do
        if xsession_start_server "$screen" "$log"; then
            rm -f "$log"
            export QT_QPA_PLATFORM=xcb
            unset WAYLAND_DISPLAY
            if [[ -n "$wm" ]]; then
                # A second try if openbox gives up at once.
                xsession_start_wm || xsession_start_wm
                return
            fi
            return 0
        fi
        echo "xsession_start: try $try: $xsession_reason" >&2
    done
    echo "Xvfb did not start; its last words:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# Starts one Xvfb with SCREEN, its errors in LOG, and waits until it serves; sets DISPLAY and
# adds it to xsession_displays, or sets xsession_reason and returns 1 after ending the server.
xsession_start_server() {
    local screen=$1 log=$2 dir server number=
    # The server picks a free display number and writes it back on the descriptor.
    # -noreset: by default the server resets when its last client leaves and drops every
    # connection still being set up, so a client that connects just as the previous one
    # disconnects (the game right after the check below) is turned away; a reset would also
    # drop the root window's properties, the X resources a test sets for the game among them.
    dir=$(mktemp -d) || return 1
    mkfifo "$dir/number"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/number" 2>"$log" &
    server=$!
    xsession_track "$server"
    # The read only keeps a server that never starts from hanging the caller.
    read -r -t 30 number <"$dir/number" || true
    rm -rf "$dir"
    if [[ -z "$number" ]]; then
        xsession_reason="Xvfb reported no display number"
    else
        export DISPLAY=":$number"
        xsession_servers[$DISPLAY]=$server
        # The number comes once the server listens; a client served shows that it answers too.
        if xsession_wait_serving 30; then
            xsession_displays+=("$DISPLAY")
            return 0
        fi
        unset 'xsession_servers[$DISPLAY]'
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    xsession_untrack "$server"
    return 1
}

# Waits up to SECONDS until the display answers a client, and, when the server is one started
# here, while that server still runs; sets xsession_reason and returns 1 otherwise.
xsession_wait_serving() {
    local end=$((SECONDS + $1)) server
    server=$(xsession_display_server)
    # The server is asked first: once it has ended, another test's server may have taken its
    # display number and would answer in its place.
    while true; do
        if [[ -n "$server" ]] && ! kill -0 "$server" 2>/dev/null; then
            xsession_reason="the X server of $DISPLAY has ended"
            return 1
        fi
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        if ((SECONDS >= end)); then
            xsession_reason="nothing on $DISPLAY serves a client"
            return 1
        fi
        sleep 0.1
    done
}

# Starts openbox on DISPLAY and waits until it manages the screen.
xsession_start_wm() {
    local wm_log wm_pid
    wm_log=$(mktemp)
    openbox --sm-disable >"$wm_log" 2>&1 &
    wm_pid=$!
    xsession_track "$wm_pid"
    # Generous: on a machine busy with a parallel test run openbox can take seconds.
    local end=$((SECONDS + 30))
    while ((SECONDS < end)); do
        if wmctrl -m >/dev/null 2>&1; then
            rm -f "$wm_log"
            return 0
        fi
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$wm_pid" 2>/dev/null || true
    echo "the window manager did not start:" >&2
    cat "$wm_log" >&2
    rm -f "$wm_log"
    return 1
}

xsession_launch() {
    local log=$1
    shift
    # Started only on a display that serves, so that a game which cannot connect points at
    # the game rather than at a server that went away.
    xsession_wait_serving 10 || { echo "not started: $xsession_reason" >&2; return 1; }
    "$@" >"$log" 2>&1 &
    xsession_game=$!
    xsession_track "$xsession_game"
}

xsession_wait_window() {
    local seconds=$1 server
    shift
    local end=$((SECONDS + seconds))
    xsession_wid=
    # Polled rather than --sync, so that a game that dies early is noticed at once.
    while ((SECONDS < end)); do
        xsession_wid=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
        [[ -n "$xsession_wid" ]] && return 0
        if [[ -n "$xsession_game" ]] && ! kill -0 "$xsession_game" 2>/dev/null; then
            echo "the game ended before its window showed" >&2
            server=$(xsession_display_server)
            if [[ -n "$server" ]] && ! kill -0 "$server" 2>/dev/null; then
                echo "the X server of $DISPLAY had ended too" >&2
            fi
            return 1
        fi
        sleep 0.1
    done
    echo "no window within $seconds s" >&2
    return 1
}

xsession_close() {
    local seconds=$1 _
    xsession_status=
    if ! kill -0 "$xsession_game" 2>/dev/null; then
        xsession_reason="the game ended before the close request"
    else
        wmctrl -i -c "$xsession_wid"
        for _ in $(seq $((seconds * 10))); do
            kill -0 "$xsession_game" 2>/dev/null || break
            sleep 0.1
        done
        if ! kill -0 "$xsession_game" 2>/dev/null; then
            xsession_reap
            return 0
        fi
        xsession_reason="still running $seconds s after the close request"
    fi
    echo "$xsession_reason" >&2
    return 1
}

xsession_kill() {
    local ended=
    kill "$xsession_game" 2>/dev/null || ended=1
    xsession_reap
    if [[ -n "$ended" ]]; then
        echo "the game had already ended" >&2
        return 1
    fi
}

# Waits for the game, which has ended or is ending, and sets xsession_status to its status.
xsession_reap() {
    xsession_status=0
    wait "$xsession_game" 2>/dev/null || xsession_status=$?
    xsession_untrack "$xsession_game"
    xsession_game=
}

xsession_stop() {
    local i
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
        kill "${xsession_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
        wait "${xsession_pids[i]}" 2>/dev/null || true
    done
    xsession_pids=() xsession_displays=() xsession_servers=()
    if [[ -n "$xsession_runtime" ]]; then
        rm -rf "$xsession_runtime"
        unset XDG_RUNTIME_DIR
        xsession_runtime=
    fi
}

xsession_points() {
    local tool=$1 runner=${2:-} name x y w h cx cy
    xsession_rects=() xsession_centres=()
    # One run for all rows: under Wine each start of the tool costs a second or so.
    while read -r name x y w h cx cy; do
        xsession_rects[$name]="$x $y $w $h"
        xsession_centres[$name]="$cx $cy"
    done < <(${runner:+"$runner"} "$tool" | tr -d '\r')
    ((${#xsession_rects[@]} > 0)) || { echo "no layout rows from $tool" >&2; return 1; }
}

# Prints the entry of control $2 in the layout table named $1.
xsession_lookup() {
    local -n xsession_table=$1
    [[ -n "${xsession_table[$2]:-}" ]] || { echo "no control $2 in the layout" >&2; return 1; }
    echo "${xsession_table[$2]}"
}

xsession_point() {
    xsession_lookup xsession_centres "$1"
}

xsession_rect() {
    xsession_lookup xsession_rects "$1"
}
