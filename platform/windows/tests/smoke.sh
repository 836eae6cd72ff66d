#!/usr/bin/env bash
# The real klevunya.exe under Wine on the virtual display that platform/windows/test.sh
# starts: it opens with the exact caption at its size, going fishing shows fish, the web-site
# button reaches the desktop's opener, and closing the window ends it with status 0.
# Usage: smoke.sh KLEVUNYA.EXE WINE-RUN WEB-SITE-HOST [SHOT-DIR]
# With SHOT-DIR, the opening and a mid-trip view are saved there as PNG files.
set -euo pipefail
exe=$1 wine_run=$2 host=$3 shots=${4:-}
for tool in xdotool xprop xwininfo wmctrl import md5sum; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool" >&2; exit 1; }
done
[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no display; run platform/windows/test.sh" >&2; exit 1; }
wmctrl -m >/dev/null 2>&1 || { echo "FAIL: no window manager on $DISPLAY" >&2; exit 1; }

work=$(mktemp -d)
game=
cleanup() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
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

"$wine_run" "$exe" >"$work/game.log" 2>&1 &
game=$!
expected="Клевуня$(printf '%62s' '')--- посвящается рыболову Плавничкову   (-:"
# The waits only keep a broken program from hanging the test; no timing is checked.
wid=
for _ in $(seq 300); do
    wid=$(xdotool search --onlyvisible --name '^Клевуня ' 2>/dev/null | head -n 1 || true)
    [[ -n "$wid" ]] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
done
[[ -n "$wid" ]] || fail "no window within 30 s"
sleep 1

caption=$(xprop -id "$wid" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[[ "$caption" == "$expected" ]] || fail "caption differs: '$caption'"
geometry=$(xwininfo -id "$wid")
width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
[[ "$width x $height" == "672 x 520" ]] || fail "client area is $width x $height, not 672 x 520"
[[ "$left,$top" == "4,39" ]] || fail "client area at ($left, $top), not (4, 39)"
echo "opened: exact caption, client area 672 x 520 at (4, 39)"

click() { xdotool mousemove --window "$wid" $1 click 1; }
look() { import -window "$wid" -crop "$1" +repage rgb:- 2>/dev/null | md5sum; }
[[ -n "$shots" ]] && { mkdir -p "$shots"; import -window "$wid" "$shots/opening.png"; }

# Command1: a fish shows over the pond 300 ms later, and one is up at every moment after.
pond="528x520+0+0"
ashore=$(look "$pond")
click "608 452"
seen=
for _ in $(seq 50); do
    sleep 0.2
    if [[ "$(look "$pond")" != "$ashore" ]]; then seen=1; break; fi
done
[[ -n "$seen" ]] || fail "no fish showed within 10 s of going fishing"
[[ -n "$shots" ]] && import -window "$wid" "$shots/fishing.png"
echo "fishing: the pond shows fish"

# Command8.
click "608 504"
for _ in $(seq 150); do [[ -s "$work/opened" ]] && break; sleep 0.1; done
[[ -s "$work/opened" ]] || fail "the web-site button reached no opener within 15 s"
# Windows writes the site's root with its slash; both name the same page.
grep -qxE "https://${host//./\\.}/?" "$work/opened" || fail "the opener was given '$(cat "$work/opened")'"
echo "web site: the opener was given https://$host"

kill -0 "$game" 2>/dev/null || fail "the game ended before the close request"
wmctrl -i -c "$wid"
for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "still running 15 s after the close request"
status=0
wait "$game" || status=$?
game=
[[ "$status" -eq 0 ]] || fail "the game ended with status $status"
echo "PASS: closed at once with status 0"
