#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry asks for startup notification, so the launcher shows a busy cursor until
# the game says it has started; checks, under a virtual X display, that the installed game
# says so with the launcher's startup id once its window is on screen.
# Usage: check_startup_notify.sh BUILD_DIR SCRATCH_DIR APP_ID LISTENER
set -euo pipefail
build=$1 scratch=$2 id=$3 listener=$4
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
desktop=$scratch/prefix/share/applications/$id.desktop
[[ "$(desktop_key "$desktop" StartupNotify)" == true ]] || fail "the desktop entry lacks StartupNotify=true"
exec=$(desktop_key "$desktop" Exec)
program=$scratch/prefix/bin/${exec%% *}

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
trap xsession_stop EXIT
xsession_start || { fail "no X session"; finish; }
coproc LISTENER { "$listener" 60; }
xsession_track "$LISTENER_PID"
read -r -t 30 ready <&"${LISTENER[0]}" || true
[[ "${ready:-}" == ready ]] || { fail "the listener did not start"; finish; }

startup_id="klevunya-check-$$_TIME0"
DESKTOP_STARTUP_ID=$startup_id xsession_launch "$scratch/game.log" "$program"
message=
while read -r -t 60 line <&"${LISTENER[0]}"; do
    [[ "$line" == remove:* ]] && { message=$line; break; }
done
[[ "$message" == "remove: ID=$startup_id" ]] ||
    { cat "$scratch/game.log" >&2; fail "no end of the startup with its id, got '$message'"; finish; }
# By then the window is up, so the busy cursor ends as the player sees the game.
xdotool search --onlyvisible --pid "$xsession_game" >/dev/null ||
    fail "the startup ended before the game's window was on screen"
kill -0 "$xsession_game" 2>/dev/null || fail "the game ended"
finish
