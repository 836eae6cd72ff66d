#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the Windows edition under Wine against the two floor programs cross-built the same
# way, on private Xvfbs with no window manager, and prints one table (bench/run.sh runs it
# last): the text floor, the game's screen built from stock Qt widgets, which the targets
# judge, and the bare floor, its pictures and timers without a text, reported beside it.
#
#   bench/windows.sh [--pairs N] [--raw FILE] [--rows]   20 pairs, about eleven minutes on
#                                                        15 cores when the intervals resolve
#                                                        at once (a pair takes about 28 s),
#                                                        up to about thirty when one
#                                                        straddles its target
#   bench/windows.sh --quick [--raw FILE] [--rows]       one short pair, about 20 s (two
#                                                        minutes the first time, making the
#                                                        Wine prefixes); checks nothing about
#                                                        time
#
# --rows prints the rows of the table only, for bench/run.sh to put into its own.
#
# The programs, built into the Windows build (KLEVUNYA_WINDOWS_BUILD, default build-windows/)
# with the cached static Qt: klevunya.exe as shipped, bench_text_floor.exe and bench_floor.exe,
# whose four timers have the types of the game's timers of the same periods, and
# bench_harness.exe, the game's window instrumented, for the time keeping.
#
# Method, as in bench/run.sh: process pairs of three runs, the game and both floors at the same
# time, each on an X server of its own, the order they start in turning from pair to pair.
# Under Wine each run also has a Wine prefix and a Wine server of its own, started and booted
# once, so that the server's work for one program is told apart from the others'; the three
# places turn with the order. CPU is that of the program's process and of its Wine server
# together, from /proc/<pid>/task/*/schedstat, 10 s ashore and then 10 s from an xdotool click
# on Command1; the programs' own shares are shown beside. The game's runs wait for the message
# box that ends the trip; the text floor's, whose trip ends without one, and the game's in a
# quick run read the pond off the screen before and after the counts and want a fish to have
# changed it: either proves that the click started a trip. The table shows the median of the
# pairwise ratios with its distribution-free 95 % interval, the target holding when the upper
# end meets it; when an interval straddles its target, another round of the configured number
# of pairs runs, up to three rounds in all, and a figure still straddling then is
# "unresolved". Time keeping: when the 51st tick after the click reaches Timer1 in
# bench_harness.exe, and when the box it ends with shows, 3 runs. Every figure goes to the raw
# file (default KLEVUNYA_WINDOWS_BUILD/bench-windows-raw.tsv).
#
# Exit status: 0 when every target holds (always, with --quick), 3 when one does not, 4 when
# none fails but one is unresolved, 1 when it could not measure, 2 on bad usage.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
windows="$root/platform/windows"

quick=0
pairs=20
raw=""
rows_only=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --quick) quick=1 ;;
        --pairs) pairs="$2"; shift ;;
        --raw) raw="$(realpath -m "$2")"; shift ;;
        --rows) rows_only=1 ;;
        *) echo "usage: bench/windows.sh [--quick] [--pairs N] [--raw FILE] [--rows]" >&2; exit 2 ;;
    esac
    shift
done
if ! [[ "$pairs" =~ ^[0-9]+$ ]] || [[ "$pairs" -lt 1 ]]; then
    echo "bench/windows.sh: --pairs must be a whole number of at least 1" >&2
    exit 2
fi

if ! "$windows/build-qt.sh" --cached >/dev/null 2>&1; then
    echo "bench/windows.sh: no static Qt for Windows is cached (platform/windows/build.sh builds it once)" >&2
    exit 1
fi
wineserver=/usr/lib/wine/wineserver
[[ -x "$wineserver" ]] || wineserver="$(command -v wineserver || true)"
[[ -n "$wineserver" ]] || { echo "bench/windows.sh: no Wine (tools/setup.sh installs it)" >&2; exit 1; }
command -v import >/dev/null ||
    { echo "bench/windows.sh: no import, which reads the pond off the screen (tools/setup.sh installs ImageMagick)" >&2; exit 1; }

# The Windows programs pick their own platform plugin; Wine would hand them bench/run.sh's.
unset QT_QPA_PLATFORM
build="${KLEVUNYA_WINDOWS_BUILD:-$root/build-windows}"
export KLEVUNYA_WINDOWS_BUILD="$build"
[[ -n "$raw" ]] || raw="$build/bench-windows-raw.tsv"
wine_run="$windows/wine-run.sh"

scratch="$(mktemp -d)"
# shellcheck source=bench/common.sh
source "$here/common.sh"

echo "building the Windows programs (log: $build/bench-build.log)" >&2
mkdir -p "$build"
"$windows/build.sh" klevunya bench_text_floor bench_floor bench_harness klevunya_layout_points \
    >"$scratch/build.log" 2>&1 ||
    { cp "$scratch/build.log" "$build/bench-build.log"; fail "the Windows build failed; see $build/bench-build.log"; }
cp "$scratch/build.log" "$build/bench-build.log"
game="$build/klevunya.exe"
text_floor="$build/bench_text_floor.exe"
floor="$build/bench_floor.exe"
harness="$build/bench_harness.exe"
points="$build/klevunya_layout_points.exe"
for program in "$game" "$text_floor" "$floor" "$harness" "$points"; do
    [[ -f "$program" ]] || fail "$program was not built"
done

# The programs of a pair, which runs them in the order order3_of gives.
declare -A program_of=([game]=$game [text_floor]=$text_floor [floor]=$floor)

prefixes=("$build/bench-wine/1" "$build/bench-wine/2" "$build/bench-wine/3")
servers=()
cleanup() {
    local prefix pid
    for prefix in "${prefixes[@]}"; do
        if [[ -d "$prefix" ]]; then WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true; fi
    done
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    xsession_stop
    rm -rf "$scratch"
}
trap cleanup EXIT

# One X server for each run of a pair.
start_displays
xsession_start --screen 1024x768x24 || fail "no third X server"
# Set again by the X session, for Linux programs.
unset QT_QPA_PLATFORM

if [[ $quick -eq 1 ]]; then
    pairs=1; harness_runs=1; harness_ticks=3; settle=1; window_s=1
else
    harness_runs=3; harness_ticks=-1; settle=2; window_s=10
fi

mkdir -p "$(dirname "$raw")"
printf 'section\tindex\torder\tprogram\tfigure\tvalue\n' >"$raw"

# One Wine prefix and server for each display: the prefix made once, its server kept up in
# the foreground so that its process is known, and booted, so that Wine's own background
# programs are up before anything is measured.
for i in 0 1 2; do
    DISPLAY="${xsession_displays[i]}" "$windows/wine-prefix.sh" "${prefixes[i]}" ||
        fail "no Wine prefix in ${prefixes[i]}"
done
# The layout's places, read once through Wine, before the servers below start afresh.
DISPLAY="${xsession_displays[0]}" KLEVUNYA_WINEPREFIX="${prefixes[0]}" \
    read_click_point "$points" "$wine_run"
# The pond, where the fish show: the client area left of the leftmost control, which a trip
# changes only by showing fish.
pond_width=
for name in "${!xsession_rects[@]}"; do
    [[ "$name" == Command* || "$name" == Label* ]] || continue
    read -r x _ <<<"${xsession_rects[$name]}"
    [[ -n "$pond_width" && "$pond_width" -le "$x" ]] || pond_width=$x
done
[[ -n "$pond_width" && "$pond_width" -gt 0 ]] || fail "no pond left of the controls in the layout"
start_servers() {
    local i
    servers=()
    for i in 0 1 2; do
        WINEPREFIX="${prefixes[i]}" "$wineserver" -k 2>/dev/null || true
        WINEPREFIX="${prefixes[i]}" "$wineserver" -f -p >"$scratch/server.$i.log" 2>&1 &
        servers+=($!)
        DISPLAY="${xsession_displays[i]}" KLEVUNYA_WINEPREFIX="${prefixes[i]}" \
            "$wine_run" cmd /c exit >/dev/null 2>&1 </dev/null ||
            fail "Wine does not start programs in ${prefixes[i]}"
    done
}
start_servers

# A checksum of the pond's pixels in window $1, $2 pixels high.
pond_sum() { import -window "$1" -crop "${pond_width}x$2+0+0" rgb:- | md5sum | cut -d' ' -f1; }

# Runs one program under Wine in prefix $2, whose server is process $3: settles, counts idle
# CPU of the program and of the server, clicks where Command1 is, counts again. Prints
# "idle_s trip_s program_idle_s program_trip_s", the first two with the server's share. What
# $4 names proves that the click started a trip: "box", the message box that ends a 50-worm
# trip; "fish", a pond that has changed by the end of the count; "-", nothing. The pond is
# read outside the counts, and by the X server, not by the program or its Wine server.
measure_wine() {
    local program="$1" prefix="$2" server="$3" proof="$4"
    park_pointer
    local out="$scratch/out.$BASHPID"
    # wine-run.sh execs Wine, which runs the Windows program in this very process.
    KLEVUNYA_WINEPREFIX="$prefix" xsession_launch "$out" "$wine_run" "$program" </dev/null ||
        fail "${program##*/} was not started under Wine"
    local pid=$xsession_game
    if ! xsession_wait_window 60 --pid "$pid"; then
        kill "$pid" 2>/dev/null || true
        fail "no window from ${program##*/} under Wine in 60 s (output: $(cat "$out"))"
    fi
    local wid=$xsession_wid
    sleep "$settle"
    local g0 g1 g2 g3 s0 s1 s2 s3 clicked pond height
    if [[ "$proof" == fish ]]; then
        height=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^HEIGHT=//p')
        pond=$(pond_sum "$wid" "$height")
    fi
    g0=$(cpu_ns "$pid"); s0=$(cpu_ns "$server")
    sleep "$window_s"
    g1=$(cpu_ns "$pid"); s1=$(cpu_ns "$server")
    xdotool mousemove --window "$wid" "$click_x" "$click_y" click 1
    park_pointer
    clicked=$(date +%s%N)
    g2=$(cpu_ns "$pid"); s2=$(cpu_ns "$server")
    sleep "$window_s"
    g3=$(cpu_ns "$pid"); s3=$(cpu_ns "$server")
    # A trip of 50 ticks of 300 ms still shows a fish at the end of the count.
    if [[ "$proof" == fish && "$(pond_sum "$wid" "$height")" == "$pond" ]]; then
        kill "$pid" 2>/dev/null || true
        fail "no fish in ${program##*/} $window_s s after the click on Command1 under Wine" \
            "(output: $(cat "$out"))"
    fi
    if [[ "$proof" == box ]]; then
        # 51 ticks of 300 ms after the click, with time to spare on a busy machine.
        if ! wait_trip_box "$pid" "$clicked" 30; then
            kill "$pid" 2>/dev/null || true
            fail "no message box 30 s after the click on Command1 under Wine (output: $(cat "$out"))"
        fi
    fi
    xsession_kill ||
        fail "${program##*/} ended under Wine before it was stopped (output: $(cat "$out"))"
    echo "$(calc "($g1 - $g0 + $s1 - $s0) / 1e9" 4) $(calc "($g3 - $g2 + $s3 - $s2) / 1e9" 4)" \
        "$(calc "($g1 - $g0) / 1e9" 4) $(calc "($g3 - $g2) / 1e9" 4)"
}

started=$(date +%s)
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

# 1. Process pairs.
idle_ratios=(); trip_ratios=(); bare_idle_ratios=(); bare_trip_ratios=()
game_idle=(); text_idle=(); floor_idle=(); game_trip=(); text_trip=(); floor_trip=()
game_alone_idle=(); text_alone_idle=(); floor_alone_idle=()
game_alone_trip=(); text_alone_trip=(); floor_alone_trip=()
# Runs pair $1: all three runs at once, each on the display, prefix and server of its place in
# the order, so that those turn too; fails when any run does.
run_pair() {
    local who proof position=0 status=0
    declare -A runner=()
    for who in $(order3_of "$1"); do
        case $who in
            game) proof=box; [[ $quick -eq 0 ]] || proof=fish ;;
            text_floor) proof=fish ;;
            *) proof=- ;;
        esac
        (DISPLAY="${xsession_displays[position]}" measure_wine "${program_of[$who]}" \
            "${prefixes[position]}" "${servers[position]}" "$proof" \
            >"$scratch/result.$who") &
        runner[$who]=$!
        position=$((position + 1))
    done
    for who in game text_floor floor; do
        wait "${runner[$who]}" || status=1
    done
    return $status
}

retries=0
process_pair() {  # index
    local i=$1 who attempt position
    local -A idle=() trip=() alone_idle=() alone_trip=()
    # Under a heavily loaded machine a Windows program has been seen to show no window at
    # all; such a pair runs again, on Wine servers started afresh, twice at most.
    attempt=1
    until run_pair "$i"; do
        ((attempt < 3)) || fail "Windows pair $((i + 1)) failed three times"
        echo "Windows pair $((i + 1)) failed; running it again on fresh Wine servers" >&2
        record windows_process "$i" - - retry "$attempt"
        retries=$((retries + 1)); attempt=$((attempt + 1))
        start_servers
    done
    position=1
    for who in $(order3_of "$i"); do
        read -r "idle[$who]" "trip[$who]" "alone_idle[$who]" "alone_trip[$who]" \
            <"$scratch/result.$who"
        record windows_process "$i" "$position" "$who" idle_cpu_s "${idle[$who]}"
        record windows_process "$i" "$position" "$who" trip_cpu_s "${trip[$who]}"
        record windows_process "$i" "$position" "$who" program_idle_cpu_s "${alone_idle[$who]}"
        record windows_process "$i" "$position" "$who" program_trip_cpu_s "${alone_trip[$who]}"
        position=$((position + 1))
    done
    game_idle+=("${idle[game]}"); text_idle+=("${idle[text_floor]}"); floor_idle+=("${idle[floor]}")
    game_trip+=("${trip[game]}"); text_trip+=("${trip[text_floor]}"); floor_trip+=("${trip[floor]}")
    game_alone_idle+=("${alone_idle[game]}"); text_alone_idle+=("${alone_idle[text_floor]}")
    floor_alone_idle+=("${alone_idle[floor]}")
    game_alone_trip+=("${alone_trip[game]}"); text_alone_trip+=("${alone_trip[text_floor]}")
    floor_alone_trip+=("${alone_trip[floor]}")
    idle_ratios+=("$(calc "${idle[game]} / ${idle[text_floor]}" 4)")
    trip_ratios+=("$(calc "${trip[game]} / ${trip[text_floor]}" 4)")
    bare_idle_ratios+=("$(calc "${idle[game]} / ${idle[floor]}" 4)")
    bare_trip_ratios+=("$(calc "${trip[game]} / ${trip[floor]}" 4)")
    echo "Windows pair $((i + 1)) of $pairs_planned done" >&2
}

# The upper bounds of the figures judged against the text floor, kept here once since the
# extra rounds and the table both judge by them.
idle_target=1.03; trip_target=1.03
# Every look at an interval is a chance for noise to pass as a verdict, so there are at most
# three looks, a whole round of the configured number of pairs each.
extra_rounds=3
process_straddles() {
    straddles "$(summary "${idle_ratios[@]}")" "$idle_target" ||
        straddles "$(summary "${trip_ratios[@]}")" "$trip_target"
}
pairs_planned=$pairs
for ((i = 0; i < pairs; i++)); do process_pair "$i"; done
pairs_done=$pairs
while [[ $quick -eq 0 && $pairs_done -lt $((extra_rounds * pairs)) ]] && process_straddles; do
    echo "a Windows interval straddles its target after $pairs_done pairs; $pairs more" >&2
    pairs_planned=$((pairs_done + pairs))
    for ((i = pairs_done; i < pairs_planned; i++)); do process_pair "$i"; done
    pairs_done=$pairs_planned
done

# 2. Time keeping, in the first prefix: when the 51st tick arrives, and when its box shows.
last_ticks=(); trip_ends=()
for ((i = 0; i < harness_runs; i++)); do
    # A program that cannot start shows a box under Wine and waits for an answer.
    out=$(DISPLAY="${xsession_displays[0]}" KLEVUNYA_WINEPREFIX="${prefixes[0]}" timeout 120 \
        "$wine_run" "$harness" --idle 1000 --ticks "$harness_ticks" </dev/null \
        2>"$scratch/harness.err" | tr -d '\r') ||
        fail "bench_harness.exe failed under Wine: $(cat "$scratch/harness.err")"
    for figure in tick_paints_median tick_paints_max stray_ticks last_tick_s trip_end_s; do
        v=$(value_of "$figure" <<<"$out")
        [[ -z "$v" ]] || record windows_harness "$i" - game "$figure" "$v"
    done
    if [[ $quick -eq 0 ]]; then
        [[ "$(value_of message <<<"$out")" == "Черви кончились..." ]] ||
            fail "the trip under Wine did not end with the out-of-worms message"
        last_ticks+=("$(value_of last_tick_s <<<"$out")")
        trip_ends+=("$(value_of trip_end_s <<<"$out")")
    fi
    echo "Windows harness run $((i + 1)) of $harness_runs done" >&2
done

# 3. The rows: game / text floor, then game / bare floor beside it, with each program's median
# with its Wine server and alone.
idle_s=$(summary "${idle_ratios[@]}"); trip_s=$(summary "${trip_ratios[@]}")
bare_idle_s=$(summary "${bare_idle_ratios[@]}"); bare_trip_s=$(summary "${bare_trip_ratios[@]}")
cover=$(cut -d' ' -f4 <<<"$idle_s")
seconds() { calc "$(med "$@")" 3; }
{
    if [[ $rows_only -eq 0 ]]; then
        echo "| figure | target | measured: median [interval] | holds |"
        echo "|---|---|---|---|"
    fi
    row "Windows under Wine: idle CPU ashore, ${window_s} s, with its Wine server" \
        "≤ $idle_target × text floor" \
        "$(shown "$idle_s") ($(seconds "${game_idle[@]}") s / $(seconds "${text_idle[@]}") s; programs alone $(seconds "${game_alone_idle[@]}") s / $(seconds "${text_alone_idle[@]}") s); bare floor: $(shown "$bare_idle_s") ($(seconds "${floor_idle[@]}") s; alone $(seconds "${floor_alone_idle[@]}") s)" \
        "$(verdict_of "$idle_s" "$idle_target")"
    row "Windows under Wine: CPU during a trip, ${window_s} s, with its Wine server" \
        "≤ $trip_target × text floor" \
        "$(shown "$trip_s") ($(seconds "${game_trip[@]}") s / $(seconds "${text_trip[@]}") s; programs alone $(seconds "${game_alone_trip[@]}") s / $(seconds "${text_alone_trip[@]}") s); bare floor: $(shown "$bare_trip_s") ($(seconds "${floor_trip[@]}") s; alone $(seconds "${floor_alone_trip[@]}") s)" \
        "$(verdict_of "$trip_s" "$trip_target")"
    if [[ $quick -eq 0 ]]; then
        lt_lo=$(printf '%s\n' "${last_ticks[@]}" | sort -g | head -n 1)
        lt_hi=$(printf '%s\n' "${last_ticks[@]}" | sort -g | tail -n 1)
        row "Windows under Wine: 51st tick after the click" "15.30 s ± 0.3 %" \
            "$(seconds "${last_ticks[@]}") s (all $harness_runs runs in $(calc "$lt_lo" 3)–$(calc "$lt_hi" 3) s; its box shown at $(seconds "${trip_ends[@]}") s)" \
            "$(holds "$lt_lo >= 15.2541 && $lt_hi <= 15.3459")"
    else
        row "Windows under Wine: 51st tick after the click" "15.30 s ± 0.3 %" "not run" 1
    fi
    if [[ $rows_only -eq 0 ]]; then
        echo
        if [[ $quick -eq 1 ]]; then
            pairs_note="1 pair, quick: figures are not meaningful"
        else
            pairs_note="$pairs_done pairs (interval ≥ $cover % coverage), $pairs configured, more where an interval straddled its target"
        fi
        echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $load_before before and" \
            "$(cut -d' ' -f1-3 /proc/loadavg) after, $(( ($(date +%s) - started + 30) / 60 )) minutes;" \
            "$pairs_note; order turning from pair to pair; $retries run again. Raw figures: $raw"
    fi
}

[[ $quick -eq 0 ]] || exit 0
[[ $all_hold -eq 1 ]] || exit 3
[[ $any_unresolved -eq 0 ]] || exit 4
