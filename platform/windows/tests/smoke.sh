#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real klevunya.exe under Wine on the virtual display that platform/windows/test.sh
# starts: it opens with the exact caption at its size, going fishing shows fish, the web-site
# button reaches the desktop's opener, and closing the window ends it with status 0; Qt gives no
# warning on the way.
# Usage: smoke.sh [--dpi DPI REEF@2X.PNG] KLEVUNYA.EXE WINE-RUN LAYOUT-POINTS WEB-SITE-HOST [SHOT-DIR]
# LAYOUT-POINTS is klevunya_layout_points.exe, run under Wine, which names the controls' places.
# With --dpi, Windows runs the display at DPI (144 is 150 %, 192 is 200 %): the window must
# grow with it, and at 200 % the reef must be the double-size picture, pixel for pixel.
# With SHOT-DIR, the opening and a mid-trip view are saved there as PNG files.
set -euo pipefail
dpi=96 reef2x=
if [[ "${1:-}" == "--dpi" ]]; then dpi=$2 reef2x=$3; shift 3; fi
exe=$1 wine_run=$2 points=$3 host=$4 shots=${5:-}
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/x-session.sh"
for tool in xdotool xprop xwininfo wmctrl import compare md5sum; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool" >&2; exit 1; }
done
[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no display; run platform/windows/test.sh" >&2; exit 1; }
wmctrl -m >/dev/null 2>&1 || { echo "FAIL: no window manager on $DISPLAY" >&2; exit 1; }

work=$(mktemp -d)
# Windows reads the display's density from the user's registry when a program starts.
set_dpi() {
    "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 || { echo "FAIL: cannot set the display density" >&2; exit 1; }
}
cleanup() {
    xsession_stop
    [[ "$dpi" -ne 96 ]] && set_dpi 96
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s "$work/game.log" ]] && sed 's/^/  wine: /' "$work/game.log" | tail -n 20 >&2
    exit 1
}

# A stand-in for the desktop's opener, first on PATH: Wine's browser hands web addresses
# to xdg-open, and this one only writes down what it was given.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

[[ "$dpi" -ne 96 ]] && set_dpi "$dpi"
# Layout coordinates to the display's pixels.
px() { echo $(( ($1 * dpi + 48) / 96 )); }

xsession_points "$points" "$wine_run" || fail "no layout places from $points"
# Each Qt message of the game on a line that says what it is, read at the end: under Wine 8
# Qt gives one warning of its own at every start (tests/support/qt_messages.cpp), so
# QT_FATAL_WARNINGS would end every run there, and a warning is looked for in the log instead.
xsession_launch "$work/game.log" env -u QT_FATAL_WARNINGS \
    QT_MESSAGE_PATTERN='qt-%{type}: %{if-category}%{category}: %{endif}%{message}' \
    "$wine_run" "$exe" || fail "the game was not started"
expected="Клевуня$(printf '%62s' '')--- посвящается рыболову Плавничкову   (-:"
# The waits only keep a broken program from hanging the test; no timing is checked.
xsession_wait_window 30 --name '^Клевуня ' || fail "no window"
wid=$xsession_wid
sleep 1

# xprop writes non-ASCII text as escapes unless its locale is a UTF-8 one.
caption=$(LC_ALL=C.UTF-8 xprop -id "$wid" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[[ "$caption" == "$expected" ]] || fail "caption differs: '$caption'"
# The fish icon, as Windows hands the window's icon on to the desktop: its first picture is
# 16 x 16 or larger, and some of it is opaque.
read -r icon_w icon_h opaque < <(xprop -id "$wid" -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON 2>/dev/null |
    sed 's/^[^=]*=//' | tr ',' '\n' | awk 'NR == 1 { w = $1 } NR == 2 { h = $1 }
        NR > 2 && NR <= 2 + w * h && $1 >= 4278190080 { n++ } END { print w + 0, h + 0, n + 0 }')
(( icon_w >= 16 && icon_h >= 16 )) || fail "the window has no icon"
(( opaque > 0 )) || fail "the window's icon is blank"
echo "icon: ${icon_w} x ${icon_h}, ${opaque} opaque pixels"
geometry=$(xwininfo -id "$wid")
width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
want="$(px 672) x $(px 520)"
[[ "$width x $height" == "$want" ]] || fail "client area is $width x $height, not $want"
# A position at 150 % may round either way.
(( ${left:-0} - $(px 4) <= 1 && $(px 4) - ${left:-0} <= 1 &&
   ${top:-0} - $(px 39) <= 1 && $(px 39) - ${top:-0} <= 1 )) ||
    fail "client area at ($left, $top), not ($(px 4), $(px 39))"
echo "opened at $dpi dpi: exact caption, client area $want at ($left, $top)"

if [[ "$dpi" -eq 192 ]]; then
    # A bare stretch of the reef, clear of every control and fish: the logical rectangle
    # (8, 440)-(72, 504) shows the reef's (56, 528)-(120, 592), doubled.
    import -window "$wid" -crop 128x128+16+880 +repage "$work/shown.png"
    convert "$reef2x" -crop 128x128+112+1056 +repage "$work/reef.png"
    differing=$(compare -metric AE -fuzz 2% "$work/shown.png" "$work/reef.png" null: 2>&1 || true)
    [[ "$differing" == 0 ]] || fail "the reef at 200 % is not the double-size picture ($differing pixels differ)"
    echo "200 %: the reef is the double-size picture, pixel for pixel"
fi

click() {
    local x y
    read -r x y <<<"$(xsession_point "$1")"
    xdotool mousemove --window "$wid" "$(px "$x")" "$(px "$y")" click 1
}
look() { import -window "$wid" -crop "$1" +repage rgb:- 2>/dev/null | md5sum; }
[[ -n "$shots" ]] && { mkdir -p "$shots"; import -window "$wid" "$shots/opening.png"; }

# Command1: a fish shows over the pond 300 ms later, and one is up at every moment after.
pond="$(px 528)x$(px 520)+0+0"
ashore=$(look "$pond")
click Command1
seen=
for _ in $(seq 50); do
    sleep 0.2
    if [[ "$(look "$pond")" != "$ashore" ]]; then seen=1; break; fi
done
[[ -n "$seen" ]] || fail "no fish showed within 10 s of going fishing"
[[ -n "$shots" ]] && import -window "$wid" "$shots/fishing.png"
echo "fishing: the pond shows fish"

# Command8.
click Command8
for _ in $(seq 150); do [[ -s "$work/opened" ]] && break; sleep 0.1; done
[[ -s "$work/opened" ]] || fail "the web-site button reached no opener within 15 s"
# Windows writes the site's root with its slash; both name the same page.
grep -qxE "https://${host//./\\.}/?" "$work/opened" || fail "the opener was given '$(cat "$work/opened")'"
echo "web site: the opener was given https://$host"

xsession_close 15 || fail "$xsession_reason"
[[ "$xsession_status" -eq 0 ]] || fail "the game ended with status $xsession_status"
# What Wine 8 makes Qt say, the same as tests/support/qt_messages.cpp lets through.
wine_notices=(
    -e '^qt-warning: qt\.qpa\.windows: SetProcessDpiAwarenessContext\(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2\) failed: COM error 0x57  \(Invalid parameter\.\)$'
    -e '^qt-critical: EnableNonClientDpiScaling\(\) failed for HWND 0x[0-9a-f]+ \(120\) \(Call not implemented\.\)$'
)
warned=$(tr -d '\r' <"$work/game.log" | grep -E '^qt-(warning|critical|fatal): ' |
    grep -vE "${wine_notices[@]}" || true)
[[ -z "$warned" ]] || fail "the game gave Qt warnings: $warned"
echo "PASS: closed at once with status 0, no Qt warning"
