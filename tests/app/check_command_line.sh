#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line: --help and --version answer on standard output with status 0 and
# need no display, anything unknown is refused on standard error without a window, and Qt's
# own options still work.
# Usage: check_command_line.sh GAME_BINARY VERSION
set -euo pipefail
bin=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the game with a time limit (a window that opened would keep it running); sets status,
# out and err.
run() {
    status=0
    timeout 20 "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

# ARGS | status | a line standard output must hold ("" for none at all) | on standard error
while IFS='|' read -r args want_status want_out want_err; do
    read -ra argv <<<"$args"
    # No display at all: answering must not need one, and a refusal comes before any window.
    run env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$bin" "${argv[@]}"
    [[ "$status" == "$want_status" ]] || fail "'$args' ended with $status, not $want_status: $err"
    if [[ -z "$want_out" ]]; then
        [[ -z "$out" ]] || fail "'$args' printed on standard output: $out"
    else
        grep -qxF -- "$want_out" <<<"$out" || fail "'$args' printed '$out', without '$want_out'"
    fi
    if [[ -n "$want_err" ]]; then
        grep -qF -- "$want_err" <<<"$err" || fail "'$args' said '$err', without '$want_err'"
    fi
done <<EOF_CASES
--help|0|Usage: klevunya [options]|
-h|0|  -v, --version  Show the version and exit.|
--version|0|klevunya $version|
-v|0|klevunya $version|
-platformtheme none --version|0|klevunya $version|
--bogus|1||Unknown option 'bogus'.
-x|1||Unknown option 'x'.
extra|1||Unexpected argument 'extra'.
-style Fusion --bogus|1||Unknown option 'bogus'.
EOF_CASES

# With the X11 plugin and no display, the help still comes, on standard output alone: it is
# given before the window system is reached.
for option in --help --version; do
    run env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin" "$option"
    [[ "$status" == 0 && -n "$out" ]] || fail "$option without a display ended with $status: $err"
    [[ -z "$err" ]] || fail "$option also said on standard error: $err"
done

# Qt's own option takes the game to its window, which runs until the time limit ends it.
status=0
timeout 3 "$bin" -platform offscreen >"$work/out" 2>"$work/err" || status=$?
[[ "$status" == 124 ]] || fail "-platform offscreen ended by itself with $status: $(cat "$work/err")"

((failures == 0)) || exit 1
echo PASS
