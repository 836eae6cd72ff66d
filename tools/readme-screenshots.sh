#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real game under a virtual X display.
#
# Usage: tools/readme-screenshots.sh [OUT_DIR]   (default docs/)
# Writes, at scale 1 and at QT_SCALE_FACTOR=2 (the double-size pictures):
#   screenshot.png, screenshot@2x.png                  the window as the player first sees it
#   screenshot-fishing.png, screenshot-fishing@2x.png  the fourth tick of a fishing trip
# and, for comparing by eye, build/screenshot-qt6ct-14pt.png: the opening under the qt6ct
# desktop theme set to a 14-point serif font, and build/screenshot-qt6ct-14pt-font-dpi-144.png,
# the same with QT_FONT_DPI=144 and Qt's scaling off; both must look exactly like the plain one.
# The game binary is build/app/klevunya unless KLEVUNYA_BIN names another, and the places of
# the controls come from build/tools/layout/klevunya_layout_points unless KLEVUNYA_LAYOUT_POINTS
# names another; build both first (cmake --build build).
#
# The fishing draws are the same on every run, so the fourth tick always shows the yellow
# fish `label1` with 46 worms left. The shot is taken about 1.35 s after the click, in the
# middle of that tick's 300 ms; the script checks that exactly that fish is up and otherwise
# tries again, so reruns reproduce the pictures unless the machine is too busy to keep time.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

out="${1:-docs}"
bin="${KLEVUNYA_BIN:-build/app/klevunya}"
points="${KLEVUNYA_LAYOUT_POINTS:-build/tools/layout/klevunya_layout_points}"
[[ -x "$bin" ]] || { echo "no game binary at $bin; build target klevunya first" >&2; exit 1; }
[[ -x "$points" ]] || { echo "no layout tool at $points; build klevunya_layout_points" >&2; exit 1; }
source tools/x-session.sh
for tool in import compare convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool; run tools/setup.sh" >&2; exit 1; }
done
mkdir -p "$out"

work="$(mktemp -d)"
trap 'xsession_stop; rm -rf "$work"' EXIT

# Places in design pixels: the click on Command1's centre, the pond left of the panel, and
# the rectangle (x y w h) of the fish the fourth tick shows.
xsession_points "$points"
read -r click_x click_y <<<"$(xsession_point Command1)"
pond="0 0 528 520"
fish=$(xsession_rect label1)

# Prints a checksum of the pixels of IMAGE (taken at SCALE) inside RECT, with the rectangle
# MASK painted over first when given.
pixels() {
    local image=$1 scale=$2 x y w h mask=()
    read -r x y w h <<<"$3"
    if [[ -n "${4:-}" ]]; then
        local mx my mw mh
        read -r mx my mw mh <<<"$4"
        local corners="$((mx * scale)),$((my * scale)) $(((mx + mw) * scale - 1)),$(((my + mh) * scale - 1))"
        mask=(-fill black -draw "rectangle $corners")
    fi
    convert "$image" "${mask[@]}" \
        -crop "$((w * scale))x$((h * scale))+$((x * scale))+$((y * scale))" +repage \
        -depth 8 rgb:- | md5sum
}

# Starts a display, a window manager and the game at SCALE; sets `wid`.
start_game() {
    local scale=$1
    xsession_start --wm --screen "$((1024 * scale))x$((768 * scale))x24"
    xsession_launch /dev/null "${game_env[@]}" QT_SCALE_FACTOR="$scale" "$bin"
    xsession_wait_window 20 --classname klevunya
    wid=$xsession_wid
    # Let the first paint finish.
    sleep 1
}

# Extra environment of the game; the desktop-theme shot sets it.
game_env=(env)

# Captures window `wid` into FILE without time stamps, so equal pictures give equal files.
capture() {
    import -window "$wid" "$work/raw.png"
    convert "$work/raw.png" -strip -define png:exclude-chunks=date,time "$1"
}

shoot() {
    local scale=$1 suffix=$2 try
    for try in 1 2 3; do
        start_game "$scale"
        capture "$work/opening.png"
        xdotool mousemove --window "$wid" $((click_x * scale)) $((click_y * scale)) click 1
        sleep 1.25
        capture "$work/fishing.png"
        xsession_stop

        # The fish is up, and nothing else in the pond has changed.
        if [[ "$(pixels "$work/opening.png" "$scale" "$fish")" != \
              "$(pixels "$work/fishing.png" "$scale" "$fish")" &&
              "$(pixels "$work/opening.png" "$scale" "$pond" "$fish")" == \
              "$(pixels "$work/fishing.png" "$scale" "$pond" "$fish")" ]]; then
            cp "$work/opening.png" "$out/screenshot$suffix.png"
            cp "$work/fishing.png" "$out/screenshot-fishing$suffix.png"
            echo "scale $scale: $out/screenshot$suffix.png, $out/screenshot-fishing$suffix.png" \
                "($(identify -format '%wx%h' "$out/screenshot$suffix.png"))"
            return 0
        fi
        echo "scale $scale, try $try: the shot missed the fourth tick; trying again" >&2
    done
    echo "scale $scale: no shot of the fourth tick in three tries" >&2
    return 1
}

# The opening under qt6ct with a large serif font: the game keeps its own fonts.
shoot_desktop_theme() {
    mkdir -p "$work/config/qt6ct" build
    cat >"$work/config/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Serif,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
    # Once as the theme sets it, once more with the font DPI raised and Qt's scaling off.
    local name extra
    for name in 14pt 14pt-font-dpi-144; do
        extra=()
        [[ "$name" == *font-dpi-144 ]] && extra=(QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=0)
        game_env=(env QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config" "${extra[@]}")
        start_game 1
        capture "build/screenshot-qt6ct-$name.png"
        xsession_stop
        game_env=(env)
        if [[ "$(pixels "build/screenshot-qt6ct-$name.png" 1 "0 0 672 520")" == \
              "$(pixels "$out/screenshot.png" 1 "0 0 672 520")" ]]; then
            echo "qt6ct, $name: build/screenshot-qt6ct-$name.png, the same as the plain shot"
        else
            echo "qt6ct, $name: build/screenshot-qt6ct-$name.png DIFFERS from $out/screenshot.png" >&2
            return 1
        fi
    done
}

shoot 1 ""
shoot 2 "@2x"
shoot_desktop_theme
