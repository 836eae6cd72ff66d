#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test program on a private Xvfb, through Qt's X11 plugin.
# Usage: run_on_x.sh [--screen WxHxD] [--xft-dpi DPI] PROGRAM [ARGS...]
# --xft-dpi sets the font DPI in the display's X resources, as desktops do with Xft.dpi.
# No window manager: openbox's default click-to-focus binding on client windows grabs every
# press and hands it back to the window, and in bursts 1 ms apart it loses whole clicks
# (docs/DEVELOPING.md, "Reliability checks"); without that binding, or without openbox, none is lost.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
screen=() xft_dpi=
while (($#)); do
    case "$1" in
        --screen) screen=(--screen "$2"); shift 2 ;;
        --xft-dpi) xft_dpi=$2; shift 2 ;;
        *) break ;;
    esac
done
trap xsession_stop EXIT
xsession_start "${screen[@]}" || { echo "FAIL: no X session" >&2; exit 1; }
if [[ -n "$xft_dpi" ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$xft_dpi"
fi
"$@"
