#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a scratch prefix, starts the binary the desktop entry names under a
# virtual X display, and checks that its window's class is the entry's StartupWMClass and that
# its icon reaches the window manager at every size drawn for it.
# Usage: check_wm_class.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 scratch=$2 id=$3
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
desktop=$scratch/prefix/share/applications/$id.desktop
wm_class=$(desktop_key "$desktop" StartupWMClass)
exec=$(desktop_key "$desktop" Exec)
program=$scratch/prefix/bin/${exec%% *}
[[ -n "$wm_class" ]] || { echo "FAIL: no StartupWMClass in $desktop" >&2; exit 1; }
[[ -x "$program" ]] || { echo "FAIL: Exec=$exec is not installed" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.sh"
trap xsession_stop EXIT
xsession_start || { fail "no X session"; finish; }
xsession_launch "$scratch/game.log" "$program" || { fail "the game was not started"; finish; }
# The wait only guards against a game that never shows a window.
xsession_wait_window 30 --pid "$xsession_game" ||
    { cat "$scratch/game.log" >&2; fail "no window from $program"; finish; }
wid=$xsession_wid

# WM_CLASS(STRING) = "instance", "class"
line=$(xprop -id "$wid" WM_CLASS)
[[ "$line" =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] ||
    fail "unexpected WM_CLASS property: $line"
[[ "${BASH_REMATCH[2]:-}" == "$wm_class" ]] ||
    fail "window class is '${BASH_REMATCH[2]:-}', the desktop entry says StartupWMClass=$wm_class"

# _NET_WM_ICON = width, height, that many ARGB pixels, and so on for each size. Title bars and
# task bars pick from these, so each drawn size must be there as drawn: a drawing has a handful
# of colours, a larger icon scaled down dozens.
read -r -a words < <(xprop -id "$wid" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//; s/,//g')
sizes=()
colours=
i=0
while ((i + 1 < ${#words[@]})); do
    w=${words[i]} h=${words[i + 1]}
    sizes+=("${w}x$h")
    if ((w == 16)); then
        colours=$(printf '%s\n' "${words[@]:i+2:w*h}" | sort -u | wc -l)
    fi
    i=$((i + 2 + w * h))
done
[[ "${sizes[*]}" == "16x16 20x20 24x24 32x32 48x48 96x96" ]] ||
    fail "the window offers its icon at '${sizes[*]}', not at each drawn size"
[[ -n "$colours" ]] && ((colours <= 9)) ||
    fail "the 16-pixel window icon has ${colours:-no} colours: not the drawing"

finish
