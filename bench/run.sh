#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game against a bare Qt floor program under Xvfb and prints one table.
#
#   bench/run.sh [--runs N] [--build-dir DIR]   the whole benchmark, about eight minutes
#   bench/run.sh --quick [--build-dir DIR]      every piece once and briefly; checks nothing
#                                               about time, only that every piece runs
#
# Whole-process figures come from the programs as shipped (build/app/klevunya beside
# bench_floor), alternating game and floor: CPU from /proc/<pid>/task/*/schedstat (all
# threads), peak RSS from VmHWM, the trip started by an xdotool click on Command1. Paints,
# start-up and time keeping come from bench_harness, which builds the same window in an
# instrumented program. Exit status: 0 when every figure holds (always, with --quick).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

quick=0
runs=5
build="$root/build-bench"
inside=0
args=("$@")
while [[ $# -gt 0 ]]; do
    case "$1" in
        --quick) quick=1 ;;
        --runs) runs="$2"; shift ;;
        --build-dir) build="$(realpath -m "$2")"; shift ;;
        --inside) inside=1 ;;
        *) echo "usage: bench/run.sh [--quick] [--runs N] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
if [[ "$runs" -lt 1 ]]; then
    echo "bench/run.sh: --runs must be at least 1" >&2
    exit 2
fi

targets=(klevunya bench_floor bench_harness quantity_bench tick_bench)

if [[ $inside -eq 0 ]]; then
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DKLEVUNYA_BENCH=ON >/dev/null
    fi
    cmake --build "$build" --target "${targets[@]}"
    # A private X server, so that nothing else draws, moves the pointer or takes the focus.
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "${args[@]}" --inside
fi

game="$build/app/klevunya"
floor="$build/bench/bench_floor"
harness="$build/bench/bench_harness"
for program in "$game" "$floor" "$harness" "$build/bench/quantity_bench" "$build/bench/tick_bench"; do
    [[ -x "$program" ]] || { echo "bench/run.sh: $program was not built" >&2; exit 1; }
done

XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
scratch="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb

if [[ $quick -eq 1 ]]; then
    runs=1; settle=0.5; window_s=1; startups=1; harness_idle_ms=1000; harness_ticks=3
    micro=(--benchmark_min_time=0.01)
else
    settle=2; window_s=10; startups=31; harness_idle_ms=10000; harness_ticks=-1
    # Interleaved repetitions, so that a change in the machine's load hits both sides alike.
    micro=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true)
fi

# Where Command1 lies in the client area: its top-left corner plus half its size.
click_x=$((544 + 64))
click_y=$((440 + 12))
park_pointer() { xdotool mousemove 1020 760; }

fail() { echo "bench/run.sh: $*" >&2; exit 1; }

median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
calc() { awk "BEGIN { printf \"%.${2:-3}f\", $1 }"; }

# CPU nanoseconds of every thread of a process so far; clock ticks from stat where the
# kernel keeps no schedstat.
cpu_ns() {
    local total=0 run _
    for f in /proc/"$1"/task/*/schedstat; do
        read -r run _ 2>/dev/null <"$f" && total=$((total + run))
    done
    if [[ $total -eq 0 ]]; then
        local ticks
        ticks=$(awk '{ print $14 + $15 }' /proc/"$1"/stat)
        total=$((ticks * 1000000000 / $(getconf CLK_TCK)))
    fi
    echo "$total"
}

# Runs one program: settles, counts idle CPU, clicks where Command1 is, counts CPU again,
# reads peak RSS. Prints "idle_s trip_s hwm_kib". With check_trip, waits for the message
# box that ends a 50-worm trip, proving that the click started one.
measure_process() {
    local program="$1" check_trip="$2"
    park_pointer
    "$program" >"$scratch/out" 2>&1 &
    local pid=$!
    local wid
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) ||
        true
    [[ -n "$wid" ]] || { kill "$pid" 2>/dev/null; fail "no window from $program"; }
    sleep "$settle"
    local c0 c1 c2 c3 hwm clicked
    c0=$(cpu_ns "$pid"); sleep "$window_s"; c1=$(cpu_ns "$pid")
    xdotool mousemove --window "$wid" "$click_x" "$click_y" click 1
    park_pointer
    clicked=$(date +%s%N)
    c2=$(cpu_ns "$pid"); sleep "$window_s"; c3=$(cpu_ns "$pid")
    hwm=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)
    if [[ "$check_trip" -eq 1 ]]; then
        # 51 ticks of 300 ms after the click, with time to spare on a busy machine.
        local deadline=$((clicked + 25000000000)) boxes=0
        while [[ $(date +%s%N) -lt $deadline ]]; do
            boxes=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
            [[ $boxes -ge 2 ]] && break
            sleep 0.2
        done
        if [[ $boxes -lt 2 ]]; then
            local windows
            windows=$(xdotool search --onlyvisible --pid "$pid" 2>&1 | tr '\n' ' ')
            kill "$pid"
            fail "no message box 25 s after the click on Command1" \
                "(windows: $windows; output: $(cat "$scratch/out"))"
        fi
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(calc "($c1 - $c0) / 1e9" 4) $(calc "($c3 - $c2) / 1e9" 4) $hwm"
}

# Runs the harness and prints its "key value" lines.
run_harness() {
    local out
    out=$(KLEVUNYA_BENCH_T0=$(date +%s%N) "$harness" "$@") ||
        fail "bench_harness $* failed"
    echo "$out"
}
value_of() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }'; }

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

echo "Measuring on $(nproc) cores; $( [[ $quick -eq 1 ]] && echo quick run || echo "$runs runs of each" )." >&2

# 1. Micro-benchmarks.
"$build/bench/quantity_bench" "${micro[@]}" --benchmark_out="$scratch/quantity.json" \
    --benchmark_out_format=json >"$scratch/quantity.txt" 2>&1 || fail "quantity_bench failed"
"$build/bench/tick_bench" "${micro[@]}" --benchmark_out="$scratch/tick.json" \
    --benchmark_out_format=json >"$scratch/tick.txt" 2>&1 || fail "tick_bench failed"
grep -q '"error_occurred": true' "$scratch/quantity.json" "$scratch/tick.json" &&
    fail "a micro-benchmark reported an error: $(grep -h error_message "$scratch"/*.json)"
declare -A micro_ns
while read -r name ns; do micro_ns[$name]=$ns; done < <(bench_medians "$scratch/quantity.json"; bench_medians "$scratch/tick.json")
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

# 2. Start-up to the first frame, alternating floor and game.
# Start-up varies most with the machine's load, hence many short runs.
game_frames=(); floor_frames=(); game_paints=(); floor_paints=()
for ((i = 0; i < startups; i++)); do
    out=$(run_harness --floor --startup-only)
    floor_frames+=("$(value_of first_frame_ms <<<"$out")")
    floor_paints+=("$(value_of first_paint_ms <<<"$out")")
    out=$(run_harness --startup-only)
    game_frames+=("$(value_of first_frame_ms <<<"$out")")
    game_paints+=("$(value_of first_paint_ms <<<"$out")")
done
echo "start-up done" >&2

# 3. Whole processes as shipped, alternating which goes first.
game_idle=(); game_trip=(); game_hwm=(); floor_idle=(); floor_trip=(); floor_hwm=()
for ((i = 0; i < runs; i++)); do
    for who in $( ((i % 2)) && echo "floor game" || echo "game floor"); do
        if [[ $who == game ]]; then
            result=$(measure_process "$game" $((1 - quick)))
            read -r idle trip hwm <<<"$result"
            game_idle+=("$idle"); game_trip+=("$trip"); game_hwm+=("$hwm")
        else
            result=$(measure_process "$floor" 0)
            read -r idle trip hwm <<<"$result"
            floor_idle+=("$idle"); floor_trip+=("$trip"); floor_hwm+=("$hwm")
        fi
    done
    echo "process round $((i + 1)) of $runs done" >&2
done

# 4. The instrumented game: idle paints, paints per tick, time keeping.
idle_paints=(); idle_painted=""; trip_ends=(); tick_median=(); tick_max=(); stray=0; first_stray="-"
for ((i = 0; i < runs; i++)); do
    out=$(run_harness --idle "$harness_idle_ms" --ticks "$harness_ticks")
    idle_paints+=("$(value_of idle_paints <<<"$out")")
    [[ "$(value_of idle_paints <<<"$out")" == 0 ]] || idle_painted="$(value_of idle_painted <<<"$out")"
    tick_median+=("$(value_of tick_paints_median <<<"$out")")
    tick_max+=("$(value_of tick_paints_max <<<"$out")")
    [[ $i -gt 0 ]] || tick_painted="$(value_of tick_painted <<<"$out")"
    s=$(value_of stray_ticks <<<"$out")
    stray=$((stray + s))
    [[ $s -eq 0 ]] || first_stray="$(value_of first_stray <<<"$out")"
    if [[ $quick -eq 0 ]]; then
        [[ "$(value_of message <<<"$out")" == "Черви кончились..." ]] ||
            fail "the trip did not end with the out-of-worms message"
        trip_ends+=("$(value_of trip_end_s <<<"$out")")
    fi
    echo "harness run $((i + 1)) of $runs done" >&2
done

# 5. The table.
all_hold=1
row() {  # figure, target, measured, holds (1/0)
    local verdict
    if [[ $quick -eq 1 ]]; then
        verdict="(quick)"
    elif [[ "$4" -eq 1 ]]; then
        verdict="yes"
    else
        verdict="**no**"
        all_hold=0
    fi
    printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$verdict"
}
holds() { awk "BEGIN { exit !($1) }" && echo 1 || echo 0; }

gi=$(median "${game_idle[@]}"); fi_=$(median "${floor_idle[@]}")
gt=$(median "${game_trip[@]}"); ft=$(median "${floor_trip[@]}")
gf=$(median "${game_frames[@]}"); ff=$(median "${floor_frames[@]}")
gh=$(median "${game_hwm[@]}"); fh=$(median "${floor_hwm[@]}")
idle_ratio=$(calc "$gi / $fi_" 3)
trip_ratio=$(calc "$gt / $ft" 3)
start_ratio=$(calc "$gf / $ff" 3)
paint_ratio=$(calc "$(median "${game_paints[@]}") / $(median "${floor_paints[@]}")" 3)
mem_mib=$(calc "($gh - $fh) / 1024" 2)
point_ratio=$(calc "$point_ns / $std_ns" 2)
comma_ratio=$(calc "$comma_ns / $std_ns" 2)
stray_note=""
[[ $stray -eq 0 ]] || stray_note=" (first: $first_stray)"
paints_max=$(median "${idle_paints[@]}")
for p in "${idle_paints[@]}"; do [[ $p -gt $paints_max ]] && paints_max=$p; done

echo
echo "| figure | target | measured | holds |"
echo "|---|---|---|---|"
row "idle CPU ashore, ${window_s} s" "≤ 1.10 × floor" \
    "$idle_ratio ($(calc "$gi" 3) s / $(calc "$fi_" 3) s)" "$(holds "$idle_ratio <= 1.10")"
row "CPU during a trip, ${window_s} s" "≤ 1.25 × floor" \
    "$trip_ratio ($(calc "$gt" 3) s / $(calc "$ft" 3) s)" "$(holds "$trip_ratio <= 1.25")"
row "repaints while idle, $((harness_idle_ms / 1000)) s" "0" \
    "$paints_max in the worst of $runs runs${idle_painted:+ ($idle_painted)}" "$(holds "$paints_max == 0")"
row "repaints per fishing tick" "only changed pictures and Label7" \
    "median $(median "${tick_median[@]}"), at most $(printf '%s\n' "${tick_max[@]}" | sort -g | tail -n 1) paint events; $stray ticks painted elsewhere${stray_note}" \
    "$(holds "$stray == 0")"
row "start-up to first frame" "≤ 1.25 × floor" \
    "$start_ratio ($(calc "$gf" 1) ms / $(calc "$ff" 1) ms; to the first paint event: $paint_ratio)" \
    "$(holds "$start_ratio <= 1.25")"
row "peak memory" "≤ 8 MiB over floor" \
    "$mem_mib MiB ($(calc "$gh / 1024" 1) / $(calc "$fh / 1024" 1) MiB)" "$(holds "$mem_mib <= 8")"
if [[ $quick -eq 0 ]]; then
    te=$(median "${trip_ends[@]}")
    te_range="$(printf '%s\n' "${trip_ends[@]}" | sort -g | head -n 1)–$(printf '%s\n' "${trip_ends[@]}" | sort -g | tail -n 1)"
    row "time keeping: 51st tick after the click" "15.30 s ± 0.3 %" \
        "$(calc "$te" 3) s (runs $te_range s)" "$(holds "$te >= 15.2541 && $te <= 15.3459")"
else
    row "time keeping: 51st tick after the click" "15.30 s ± 0.3 %" "not run" 1
fi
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
echo
echo "Paint events over all ticks of the first trip, by widget: $tick_painted"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $( [[ $quick -eq 1 ]] && echo 'quick run: figures are not meaningful' || echo "medians of $runs runs")"

[[ $quick -eq 1 || $all_hold -eq 1 ]]
