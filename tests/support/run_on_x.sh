#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test program on a private Xvfb, through Qt's X11 plugin.
# Usage: run_on_x.sh [--screen WxHxD] PROGRAM [ARGS...]
# No window manager: openbox's default click-to-focus binding on client windows grabs every
# press and hands it back to the window, and in bursts 1 ms apart it loses whole clicks
# (README, "Reliability checks"); without that binding, or without openbox, none is lost.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
screen=()
if [[ "${1:-}" == --screen ]]; then
    screen=(--screen "$2")
    shift 2
fi
trap xsession_stop EXIT
xsession_start "${screen[@]}" || { echo "FAIL: no X session" >&2; exit 1; }
"$@"
