#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game against two floor programs on private Xvfbs and prints one table: the
# text floor, the game's screen built from stock Qt widgets, which the targets judge, and the
# bare floor, the same pictures and timers without a single text, reported beside it: what
# no program showing a window can undercut, and the game's cost of drawing its texts at all.
#
#   bench/run.sh [--pairs N] [--startups N] [--web-pairs N] [--build-dir DIR] [--raw FILE]
#                                           the whole benchmark: the Linux build about fifteen
#                                           minutes when the intervals resolve at once (more
#                                           pairs where one straddles its target, up to about
#                                           forty), then the Windows and browser editions
#   bench/run.sh --quick [--build-dir DIR] [--raw FILE]       every piece once and briefly;
#                                                              checks nothing about time
#   --no-windows, --no-web                       leave the Windows or the browser edition out
#
# The Windows edition, by bench/windows.sh under Wine, and the browser edition, by bench/web.py
# in headless Chromium, are measured last, each against the same two floors built the same
# way, whenever that edition's Qt is cached on this machine; otherwise one line says that it
# was skipped. Their rows join the table.
#
# Method. Every figure against a floor comes from pairs: one game run and one run of each
# floor (a pair is three runs), the order turning from pair to pair, so that a change in the
# machine's load or a warm cache falls on all sides alike. Start-up pairs run back to back, one
# program at a time, as a player starts it. Process pairs (20 by default) run their three
# programs at the same time, each on an X server of its own: on a virtual machine the cost of
# a timer's wake-up drifts by 20 % within seconds, and only what all sides see at once cancels
# out (ratios of 8 pairs spread 0.84-1.24 back to back, 0.94-1.13 at the same time). Each pair
# gives one ratio (or one difference, for memory) per floor; the table shows the median over the pairs
# and a distribution-free interval for that median: order statistics chosen from the binomial
# distribution so that it covers the true median at least 95 % of the time, with no
# assumption about the shape of the noise. A target holds only when the interval's upper end meets it.
#
# The figures. Start-up: bench_first_frame, outside the process, from exec until the X server
# has seen drawing over the whole window (see bench/first_frame/main.cpp). CPU, threads and
# memory: the programs as shipped (build/app/klevunya beside bench_text_floor and
# bench_floor): CPU from
# /proc/<pid>/task/*/schedstat summed over all threads, 10 s ashore and then 10 s from an
# xdotool click on Command1, thread names from /proc/<pid>/task/*/comm in the trip, peak RSS
# from VmHWM. Paints and time keeping: bench_harness, the same window built in an instrumented
# program. Every figure of every run goes to the raw file (default BUILD/bench-raw.tsv), one
# "section index order program figure value" line each.
#
# When a figure's interval straddles its target, its kind of pair (process or start-up) gets
# another round of the configured number of pairs, up to three rounds in all; a figure still
# straddling then is "unresolved", and "no" is kept for a median that misses the target (or an
# interval wholly past it). --quick runs no extra pairs.
#
# Exit status: 0 when every target holds (always, with --quick), 1 when one does not, 3 when
# none fails but one is unresolved.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

quick=0
pairs=20
startups=101
build="$root/build-bench"
raw=""
windows=1
web=1
web_pairs=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --quick) quick=1 ;;
        --pairs) pairs="$2"; shift ;;
        --startups) startups="$2"; shift ;;
        --build-dir) build="$(realpath -m "$2")"; shift ;;
        --raw) raw="$(realpath -m "$2")"; shift ;;
        --no-windows) windows=0 ;;
        --no-web) web=0 ;;
        --web-pairs) web_pairs="$2"; shift ;;
        *) echo "usage: bench/run.sh [--quick] [--pairs N] [--startups N] [--web-pairs N] [--build-dir DIR] [--raw FILE] [--no-windows] [--no-web]" >&2; exit 2 ;;
    esac
    shift
done
for count in "$pairs" "$startups" ${web_pairs:+"$web_pairs"}; do
    if ! [[ "$count" =~ ^[0-9]+$ ]] || [[ "$count" -lt 1 ]]; then
        echo "bench/run.sh: --pairs, --startups and --web-pairs must be whole numbers of at least 1" >&2
        exit 2
    fi
done
[[ -n "$raw" ]] || raw="$build/bench-raw.tsv"

targets=(klevunya bench_text_floor bench_floor bench_harness bench_first_frame quantity_bench tick_bench
    klevunya_layout_points)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKLEVUNYA_BENCH=ON >/dev/null
fi
cmake --build "$build" --target "${targets[@]}"

game="$build/app/klevunya"
text_floor="$build/bench/bench_text_floor"
floor="$build/bench/bench_floor"
harness="$build/bench/bench_harness"
watcher="$build/bench/bench_first_frame"
points="$build/tools/layout/klevunya_layout_points"
for program in "$game" "$text_floor" "$floor" "$harness" "$watcher" "$build/bench/quantity_bench" \
    "$build/bench/tick_bench" "$points"; do
    [[ -x "$program" ]] || { echo "bench/run.sh: $program was not built" >&2; exit 1; }
done

scratch="$(mktemp -d)"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
# shellcheck source=bench/common.sh
source "$here/common.sh"
cleanup() {
    xsession_stop
    rm -rf "$XDG_RUNTIME_DIR" "$scratch"
}
trap cleanup EXIT

# The second and third servers are for the process pairs, whose three runs go at the same time.
start_displays
xsession_start --screen 1024x768x24 || fail "no third X server"
DISPLAY="${xsession_displays[0]}"
export DISPLAY
read_click_point "$points"

if [[ $quick -eq 1 ]]; then
    pairs=1; startups=1; harness_runs=1; settle=0.5; window_s=1
    harness_idle_ms=1000; harness_ticks=3; frame_settle_ms=100
    micro=(--benchmark_min_time=0.01)
else
    harness_runs=3; settle=1; window_s=10
    harness_idle_ms=10000; harness_ticks=-1; frame_settle_ms=300
    # Interleaved repetitions, so that a change in the machine's load hits all alike.
    micro=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true)
fi

# The programs of a pair, which runs them in the order order3_of gives.
declare -A program_of=([game]=$game [text_floor]=$text_floor [floor]=$floor)

mkdir -p "$(dirname "$raw")"
printf 'section\tindex\torder\tprogram\tfigure\tvalue\n' >"$raw"

# The sorted names of a process's threads, spaces made underscores, joined by commas; the
# main thread, named after the program, is "main".
thread_names() {
    local task list=()
    for task in /proc/"$1"/task/*; do
        if [[ "${task##*/}" == "$1" ]]; then
            list+=(main)
        else
            list+=("$(tr ' ' _ <"$task/comm" 2>/dev/null)")
        fi
    done
    printf '%s\n' "${list[@]}" | sort | paste -sd, -
}

# A list of thread names for reading: "QXcbEventQueue,Thread_(pooled)×8,main".
compact_names() {
    tr ',' '\n' <<<"$1" | uniq -c | awk '{ printf "%s%s%s", (NR > 1 ? "," : ""), $2, ($1 > 1 ? "×" $1 : "") }'
}

# Runs one program: settles, counts idle CPU, clicks where Command1 is, counts CPU again
# and reads the threads at the end of that count, while the trip still runs; reads peak RSS.
# Prints "idle_s trip_s hwm_kib threads names". With check_trip, waits for the message box
# that ends a 50-worm trip, proving that the click started one.
measure_process() {
    local program="$1" check_trip="$2"
    park_pointer
    local out="$scratch/out.${program##*/}"
    xsession_launch "$out" "$program" || fail "$program was not started"
    local pid=$xsession_game
    xsession_wait_window 20 --pid "$pid" ||
        { kill "$pid" 2>/dev/null || true; fail "no window from $program"; }
    local wid=$xsession_wid
    sleep "$settle"
    local c0 c1 c2 c3 hwm clicked names
    c0=$(cpu_ns "$pid"); sleep "$window_s"; c1=$(cpu_ns "$pid")
    xdotool mousemove --window "$wid" "$click_x" "$click_y" click 1
    park_pointer
    clicked=$(date +%s%N)
    c2=$(cpu_ns "$pid"); sleep "$window_s"; c3=$(cpu_ns "$pid")
    names=$(thread_names "$pid")
    hwm=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
    if [[ "$check_trip" -eq 1 ]]; then
        # 51 ticks of 300 ms after the click, with time to spare on a busy machine.
        if ! wait_trip_box "$pid" "$clicked" 25; then
            local windows
            windows=$(xdotool search --onlyvisible --pid "$pid" 2>&1 | tr '\n' ' ')
            kill "$pid" 2>/dev/null || true
            fail "no message box 25 s after the click on Command1" \
                "(windows: $windows; output: $(cat "$out"))"
        fi
    fi
    xsession_kill || fail "$program ended before it was stopped (output: $(cat "$out"))"
    echo "$(calc "($c1 - $c0) / 1e9" 4) $(calc "($c3 - $c2) / 1e9" 4) $hwm" \
        "$(tr ',' '\n' <<<"$names" | wc -l) $names"
}

# The names of thread list GAME that list FLOOR lacks, name by name, joined by commas.
extra_names() {
    awk -v g="$1" -v f="$2" 'BEGIN {
        n = split(f, fl, ","); for (i = 1; i <= n; i++) have[fl[i]]++
        n = split(g, gl, ","); out = ""
        for (i = 1; i <= n; i++) if (have[gl[i]]-- <= 0) out = out (out == "" ? "" : ",") gl[i]
        print out }'
}

# Median real time in ns of every benchmark in a Google Benchmark JSON file, as "name value".
bench_medians() {
    awk '
        /"name":/ { n = $0; sub(/.*"name": "/, "", n); sub(/",?$/, "", n) }
        /"real_time":/ { t = $0; sub(/.*"real_time": /, "", t); sub(/,$/, "", t) }
        /"time_unit":/ {
            u = $0; sub(/.*"time_unit": "/, "", u); sub(/",?$/, "", u)
            f = (u == "us") ? 1e3 : (u == "ms") ? 1e6 : (u == "s") ? 1e9 : 1
            if (n ~ /_median$/) { sub(/_median$/, "", n); median[n] = t * f }
            else if (n !~ /_(mean|stddev|cv)$/) { plain[n] = t * f }
        }
        END {
            for (k in plain) if (!(k in median)) median[k] = plain[k]
            for (k in median) print k, median[k]
        }' "$1"
}

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
started=$(date +%s)
echo "Measuring on $(nproc) cores, load average $load_before;" \
    "$( [[ $quick -eq 1 ]] && echo quick run || echo "$pairs process pairs, $startups start-up pairs" )." >&2

# 1. Micro-benchmarks.
"$build/bench/quantity_bench" "${micro[@]}" --benchmark_out="$scratch/quantity.json" \
    --benchmark_out_format=json >"$scratch/quantity.txt" 2>&1 || fail "quantity_bench failed"
"$build/bench/tick_bench" "${micro[@]}" --benchmark_out="$scratch/tick.json" \
    --benchmark_out_format=json >"$scratch/tick.txt" 2>&1 || fail "tick_bench failed"
grep -q '"error_occurred": true' "$scratch/quantity.json" "$scratch/tick.json" &&
    fail "a micro-benchmark reported an error: $(grep -h error_message "$scratch"/*.json)"
declare -A micro_ns
while read -r name ns; do
    micro_ns[$name]=$ns
    record micro 0 - - "$name" "$ns"
done < <(bench_medians "$scratch/quantity.json"; bench_medians "$scratch/tick.json")
std_ns=${micro_ns[BM_StdCharsRoundTrip]}
point_ns=${micro_ns[QuantityRoundTrip/point]}
comma_ns=${micro_ns[QuantityRoundTrip/comma]}
tick_kib_ns=${micro_ns[BM_Timer4Tick/1024]}
tick_mib_ns=${micro_ns[BM_Timer4Tick/32767]}
key_kib_ns=${micro_ns[BM_KeyInCheatBox/1024]}
key_full_ns=${micro_ns[BM_KeyInCheatBox/32766]}
bare_full_ns=${micro_ns[BM_KeyInBareLineEdit/32767]}
bare_mib_ns=${micro_ns[BM_KeyInBareLineEdit/1048576]}
echo "micro-benchmarks done" >&2

# 2. Start-up to the first full frame, in pairs, after one pair that warms the caches and the
# X server and is thrown away.
start_ratios=(); bare_start_ratios=(); game_frames=(); text_frames=(); floor_frames=()
unsettled=0
first_frame() {  # program; prints first_frame_ms and counts a first frame that was not final
    local out
    out=$("$watcher" --settle "$frame_settle_ms" "$1") || fail "bench_first_frame $1 failed"
    echo "$out"
}
if [[ $quick -eq 0 ]]; then
    for program in "$game" "$text_floor" "$floor"; do first_frame "$program" >/dev/null; done
fi
startup_pair() {  # index
    local i=$1 who out diff figure position=1
    local -A frame=()
    for who in $(order3_of "$i"); do
        out=$(first_frame "${program_of[$who]}")
        frame[$who]=$(value_of first_frame_ms <<<"$out")
        diff=$(value_of settled_diff_pixels <<<"$out")
        [[ $diff -eq 0 ]] || unsettled=$((unsettled + 1))
        for figure in first_frame_ms map_ms damage_events settled_diff_pixels; do
            record startup "$i" "$position" "$who" "$figure" "$(value_of "$figure" <<<"$out")"
        done
        position=$((position + 1))
    done
    game_frames+=("${frame[game]}"); text_frames+=("${frame[text_floor]}")
    floor_frames+=("${frame[floor]}")
    start_ratios+=("$(calc "${frame[game]} / ${frame[text_floor]}" 4)")
    bare_start_ratios+=("$(calc "${frame[game]} / ${frame[floor]}" 4)")
}
# Figures whose interval straddles the target get more pairs of their kind, a whole round of
# the configured number at a time, up to three times that number in all: every look at an
# interval is a chance for noise to pass as a verdict, so there are at most three looks. The
# targets judged against the text floor are the ones that can be left unresolved.
extra_rounds=3
# The upper bounds of the figures judged against the text floor, kept here once since the
# extra rounds and the table both judge by them.
idle_target=1.03; trip_target=1.03; mem_target_mib=1.5; start_target=1.10
startup_straddles() { straddles "$(summary "${start_ratios[@]}")" "$start_target"; }
for ((i = 0; i < startups; i++)); do startup_pair "$i"; done
startups_done=$startups
while [[ $quick -eq 0 && $startups_done -lt $((extra_rounds * startups)) ]] && startup_straddles; do
    echo "start-up interval straddles its target after $startups_done pairs; $startups more" >&2
    for ((i = startups_done; i < startups_done + startups; i++)); do startup_pair "$i"; done
    startups_done=$((startups_done + startups))
done
echo "start-up done" >&2

# 3. Whole processes as shipped, in pairs.
idle_ratios=(); trip_ratios=(); mem_diffs=(); bare_idle_ratios=(); bare_trip_ratios=()
bare_mem_diffs=(); game_idle=(); text_idle=(); floor_idle=(); game_trip=(); text_trip=()
floor_trip=(); game_hwm=(); text_hwm=(); floor_hwm=(); extra_threads=0; first_extra="-"
bare_extra_threads=0; game_threads=""; text_threads=""; floor_threads=""
process_pair() {  # index
    local i=$1 who check count extra position
    local -A idle=() trip=() hwm=() names=() runner=()
    # The three runs of a pair go at the same time, each on an X server of its own, so that the
    # load of the machine, which changes from second to second, weighs on all alike; the order
    # they start in, moments apart, turns from pair to pair, and so do the servers.
    position=1
    for who in $(order3_of "$i"); do
        check=0
        [[ $who == game ]] && check=$((1 - quick))
        (DISPLAY="${xsession_displays[position - 1]}" \
            measure_process "${program_of[$who]}" "$check" >"$scratch/result.$who") &
        runner[$who]=$!
        position=$((position + 1))
    done
    for who in game text_floor floor; do
        wait "${runner[$who]}" || fail "the $who run of process pair $((i + 1)) failed"
    done
    position=1
    for who in $(order3_of "$i"); do
        read -r "idle[$who]" "trip[$who]" "hwm[$who]" count "names[$who]" <"$scratch/result.$who"
        record process "$i" "$position" "$who" idle_cpu_s "${idle[$who]}"
        record process "$i" "$position" "$who" trip_cpu_s "${trip[$who]}"
        record process "$i" "$position" "$who" vmhwm_kib "${hwm[$who]}"
        record process "$i" "$position" "$who" threads "$count"
        record process "$i" "$position" "$who" thread_names "${names[$who]}"
        position=$((position + 1))
    done
    game_idle+=("${idle[game]}"); text_idle+=("${idle[text_floor]}"); floor_idle+=("${idle[floor]}")
    game_trip+=("${trip[game]}"); text_trip+=("${trip[text_floor]}"); floor_trip+=("${trip[floor]}")
    game_hwm+=("${hwm[game]}"); text_hwm+=("${hwm[text_floor]}"); floor_hwm+=("${hwm[floor]}")
    idle_ratios+=("$(calc "${idle[game]} / ${idle[text_floor]}" 4)")
    trip_ratios+=("$(calc "${trip[game]} / ${trip[text_floor]}" 4)")
    mem_diffs+=("$(calc "(${hwm[game]} - ${hwm[text_floor]}) / 1024" 3)")
    bare_idle_ratios+=("$(calc "${idle[game]} / ${idle[floor]}" 4)")
    bare_trip_ratios+=("$(calc "${trip[game]} / ${trip[floor]}" 4)")
    bare_mem_diffs+=("$(calc "(${hwm[game]} - ${hwm[floor]}) / 1024" 3)")
    extra=$(extra_names "${names[game]}" "${names[text_floor]}")
    if [[ -n "$extra" ]]; then
        extra_threads=$((extra_threads + 1))
        [[ "$first_extra" != "-" ]] || first_extra="$extra"
    fi
    [[ -z "$(extra_names "${names[game]}" "${names[floor]}")" ]] ||
        bare_extra_threads=$((bare_extra_threads + 1))
    game_threads="${names[game]}"; text_threads="${names[text_floor]}"
    floor_threads="${names[floor]}"
    echo "process pair $((i + 1)) done" >&2
}
process_straddles() {
    straddles "$(summary "${idle_ratios[@]}")" "$idle_target" ||
        straddles "$(summary "${trip_ratios[@]}")" "$trip_target" ||
        straddles "$(summary "${mem_diffs[@]}")" "$mem_target_mib"
}
for ((i = 0; i < pairs; i++)); do process_pair "$i"; done
pairs_done=$pairs
while [[ $quick -eq 0 && $pairs_done -lt $((extra_rounds * pairs)) ]] && process_straddles; do
    echo "a process interval straddles its target after $pairs_done pairs; $pairs more" >&2
    for ((i = pairs_done; i < pairs_done + pairs; i++)); do process_pair "$i"; done
    pairs_done=$((pairs_done + pairs))
done

# 4. The instrumented game: idle paints, paints per tick, time keeping.
idle_paints=(); idle_painted=""; trip_ends=(); tick_median=(); tick_max=(); stray=0
first_stray="-"; tick_painted="-"
for ((i = 0; i < harness_runs; i++)); do
    out=$("$harness" --idle "$harness_idle_ms" --ticks "$harness_ticks") ||
        fail "bench_harness failed"
    for figure in idle_paints tick_paints_median tick_paints_max stray_ticks trip_end_s; do
        v=$(value_of "$figure" <<<"$out")
        [[ -z "$v" ]] || record harness "$i" - game "$figure" "$v"
    done
    idle_paints+=("$(value_of idle_paints <<<"$out")")
    [[ "$(value_of idle_paints <<<"$out")" == 0 ]] || idle_painted="$(value_of idle_painted <<<"$out")"
    tick_median+=("$(value_of tick_paints_median <<<"$out")")
    tick_max+=("$(value_of tick_paints_max <<<"$out")")
    [[ $i -gt 0 ]] || tick_painted="$(value_of tick_painted <<<"$out")"
    s=$(value_of stray_ticks <<<"$out")
    stray=$((stray + s))
    [[ $s -eq 0 || "$first_stray" != "-" ]] || first_stray="$(value_of first_stray <<<"$out")"
    if [[ $quick -eq 0 ]]; then
        [[ "$(value_of message <<<"$out")" == "Черви кончились..." ]] ||
            fail "the trip did not end with the out-of-worms message"
        trip_ends+=("$(value_of trip_end_s <<<"$out")")
    fi
    echo "harness run $((i + 1)) of $harness_runs done" >&2
done

# 5. The Windows edition under Wine and the browser edition, each when its Qt is cached: the
# rows of their tables. Their scripts exit 3 when a target does not hold and 4 when one is
# unresolved.
edition_rows=()
edition_notes=()
edition() {  # name, then the command printing its rows
    local name="$1" status=0 rows
    shift
    rows=$("$@") || status=$?
    case $status in
        0) ;;
        3) all_hold=0 ;;
        4) any_unresolved=1 ;;
        *) fail "the $name benchmark failed" ;;
    esac
    edition_rows+=("$rows")
}
quick_arg=()
[[ $quick -eq 0 ]] || quick_arg=(--quick)
if [[ $windows -eq 0 ]]; then
    edition_notes+=("Windows edition: left out (--no-windows).")
elif ! "$root/platform/windows/build-qt.sh" --cached >/dev/null 2>&1; then
    edition_notes+=("Windows edition: skipped, no static Qt for Windows is cached on this machine (platform/windows/build.sh builds it once).")
else
    edition Windows "$here/windows.sh" --rows --pairs "$pairs" --raw "$scratch/windows-raw.tsv" \
        "${quick_arg[@]}"
    # Its figures go to the same raw file, after its heading line.
    tail -n +2 "$scratch/windows-raw.tsv" >>"$raw"
fi
if [[ $web -eq 0 ]]; then
    edition_notes+=("Browser edition: left out (--no-web).")
elif ! "$root/platform/web/build-qt.sh" --cached >/dev/null 2>&1; then
    edition_notes+=("Browser edition: skipped, no Qt for the browser is cached on this machine (platform/web/build.sh builds it once).")
else
    web_build="${KLEVUNYA_WEB_BUILD:-$root/build-web}"
    echo "building the browser edition (log: $scratch/web-build.log)" >&2
    KLEVUNYA_WEB_BUILD="$web_build" "$root/platform/web/build.sh" >"$scratch/web-build.log" 2>&1 ||
        fail "the browser build failed: $(tail -n 20 "$scratch/web-build.log")"
    web_args=(--rows --raw "$scratch/web-raw.tsv" "${quick_arg[@]}")
    [[ -z "$web_pairs" ]] || web_args+=(--pairs "$web_pairs")
    edition browser /usr/bin/python3 "$here/web.py" "$web_build" "${web_args[@]}"
    tail -n +2 "$scratch/web-raw.tsv" >>"$raw"
fi

# 6. The table.

idle_s=$(summary "${idle_ratios[@]}"); trip_s=$(summary "${trip_ratios[@]}")
start_s=$(summary "${start_ratios[@]}"); mem_s=$(summary "${mem_diffs[@]}")
bare_idle_s=$(summary "${bare_idle_ratios[@]}"); bare_trip_s=$(summary "${bare_trip_ratios[@]}")
bare_start_s=$(summary "${bare_start_ratios[@]}"); bare_mem_s=$(summary "${bare_mem_diffs[@]}")
process_cover=$(cut -d' ' -f4 <<<"$idle_s"); start_cover=$(cut -d' ' -f4 <<<"$start_s")
point_ratio=$(calc "$point_ns / $std_ns" 2)
comma_ratio=$(calc "$comma_ns / $std_ns" 2)
stray_note=""
[[ $stray -eq 0 ]] || stray_note=" (first: $first_stray)"
paints_max=$(printf '%s\n' "${idle_paints[@]}" | sort -g | tail -n 1)
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "| figure | target | measured: median [interval] | holds |"
echo "|---|---|---|---|"
# Game / text floor, then game / bare floor beside it, with each program's median.
row "idle CPU ashore, ${window_s} s" "≤ $idle_target × text floor" \
    "$(shown "$idle_s") ($(calc "$(med "${game_idle[@]}")" 3) s / $(calc "$(med "${text_idle[@]}")" 3) s); bare floor: $(shown "$bare_idle_s") ($(calc "$(med "${floor_idle[@]}")" 3) s)" \
    "$(verdict_of "$idle_s" "$idle_target")"
row "CPU during a trip, ${window_s} s" "≤ $trip_target × text floor" \
    "$(shown "$trip_s") ($(calc "$(med "${game_trip[@]}")" 3) s / $(calc "$(med "${text_trip[@]}")" 3) s); bare floor: $(shown "$bare_trip_s") ($(calc "$(med "${floor_trip[@]}")" 3) s)" \
    "$(verdict_of "$trip_s" "$trip_target")"
row "threads during a trip" "none beyond the text floor's" \
    "game: $(compact_names "$game_threads"); text floor: $(compact_names "$text_threads"); bare floor: $(compact_names "$floor_threads"); $extra_threads of $pairs_done pairs with more than the text floor$( [[ $extra_threads -eq 0 ]] || echo " (first: $(compact_names "$first_extra"))"), $bare_extra_threads than the bare floor" \
    "$(holds "$extra_threads == 0")"
row "peak memory" "≤ text floor + $mem_target_mib MiB" \
    "+$(shown "$mem_s" 2) MiB ($(calc "$(med "${game_hwm[@]}") / 1024" 1) / $(calc "$(med "${text_hwm[@]}") / 1024" 1) MiB); bare floor: +$(shown "$bare_mem_s" 2) MiB ($(calc "$(med "${floor_hwm[@]}") / 1024" 1) MiB)" \
    "$(verdict_of "$mem_s" "$mem_target_mib")"
row "start-up to the first full frame, seen by the X server" "≤ $start_target × text floor" \
    "$(shown "$start_s") ($(calc "$(med "${game_frames[@]}")" 1) ms / $(calc "$(med "${text_frames[@]}")" 1) ms); bare floor: $(shown "$bare_start_s") ($(calc "$(med "${floor_frames[@]}")" 1) ms); $unsettled of $((3 * startups_done)) first frames changed later" \
    "$( [[ $unsettled -eq 0 ]] && verdict_of "$start_s" "$start_target" || echo no)"
if [[ $quick -eq 0 ]]; then
    te_s=$(summary "${trip_ends[@]}")
    te_lo=$(printf '%s\n' "${trip_ends[@]}" | sort -g | head -n 1)
    te_hi=$(printf '%s\n' "${trip_ends[@]}" | sort -g | tail -n 1)
    row "time keeping: 51st tick after the click" "15.30 s ± 0.3 %" \
        "$(calc "$(cut -d' ' -f1 <<<"$te_s")" 3) s (all $harness_runs runs in $(calc "$te_lo" 3)–$(calc "$te_hi" 3) s)" \
        "$(holds "$te_lo >= 15.2541 && $te_hi <= 15.3459")"
else
    row "time keeping: 51st tick after the click" "15.30 s ± 0.3 %" "not run" 1
fi
row "repaints while idle, $((harness_idle_ms / 1000)) s" "0" \
    "$paints_max in the worst of $harness_runs runs${idle_painted:+ ($idle_painted)}" \
    "$(holds "$paints_max == 0")"
row "repaints per fishing tick" "only changed pictures and Label7" \
    "median $(med "${tick_median[@]}"), at most $(printf '%s\n' "${tick_max[@]}" | sort -g | tail -n 1) paint events; $stray ticks painted elsewhere${stray_note}" \
    "$(holds "$stray == 0")"
row "Timer4 tick, Text1 full (32767)" "< 1 µs, same as 1 KiB" \
    "$(calc "$tick_mib_ns" 0) ns (1 KiB: $(calc "$tick_kib_ns" 0) ns)" \
    "$(holds "$tick_mib_ns < 1000 && $tick_mib_ns <= 1.25 * $tick_kib_ns")"
# A key and its Backspace: two keystrokes.
row "key + Backspace, Text1 nearly full" "≤ 10 ms (a few ms a key)" \
    "$(calc "$key_full_ns / 1e6" 2) ms (1 KiB: $(calc "$key_kib_ns / 1e6" 2) ms; bare line edit: $(calc "$bare_full_ns / 1e6" 2) ms, at 1 MiB $(calc "$bare_mib_ns / 1e6" 0) ms)" \
    "$(holds "$key_full_ns <= 10000000")"
row "quantity text round trip, point" "≤ 1.5 × to_chars + from_chars" \
    "$point_ratio ($(calc "$point_ns" 0) ns / $(calc "$std_ns" 0) ns)" "$(holds "$point_ratio <= 1.5")"
row "quantity text round trip, comma" "≤ 1.5 × to_chars + from_chars" \
    "$comma_ratio ($(calc "$comma_ns" 0) ns / $(calc "$std_ns" 0) ns)" "$(holds "$comma_ratio <= 1.5")"
for rows in "${edition_rows[@]}"; do [[ -z "$rows" ]] || echo "$rows"; done
echo
for note in "${edition_notes[@]}"; do echo "$note"; done
[[ ${#edition_notes[@]} -eq 0 ]] || echo
echo "Paint events over all ticks of the first trip, by widget: $tick_painted"
echo
if [[ $quick -eq 1 ]]; then
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores: quick run, figures are not meaningful."
else
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $load_before before and" \
        "$load_after after, $(( ($(date +%s) - started + 30) / 60 )) minutes. Ratios and the memory" \
        "differences are per pair: $pairs_done process pairs (interval ≥ $process_cover % coverage) and" \
        "$startups_done start-up pairs (≥ $start_cover %), order turning from pair to pair;" \
        "$pairs and $startups configured, more where an interval straddled its target."
fi
echo "Raw figures: $raw"

[[ $quick -eq 0 ]] || exit 0
[[ $all_hold -eq 1 ]] || exit 1
[[ $any_unresolved -eq 0 ]] || exit 3
