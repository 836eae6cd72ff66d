# shellcheck shell=bash disable=SC2034,SC2154  # (variables shared with the callers)
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What bench/run.sh and bench/windows.sh share: private X servers, the click point, the raw
# file, the pairwise statistics, CPU of a process, and the rows of the table. Source it from
# bash after setting `scratch` (a scratch folder), `raw` (the raw file) and `quick` (1 for a
# quick run); it defines functions and variables only, and brings in tools/x-session.sh. The
# caller's EXIT trap calls xsession_stop.

bench_name="$(basename "$0")"
fail() { echo "bench/$bench_name: $*" >&2; exit 1; }

# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/x-session.sh"

# Starts two private X servers with no window manager, so that nothing else draws, moves the
# pointer or takes the focus, and the top-level window is the client area: the two runs of a
# process pair go at the same time, one on each of xsession_displays. Run in the calling
# shell, not in a subshell, so that xsession_stop learns of the servers. The screen is the
# one park_pointer's corner lies in.
start_displays() {
    xsession_start --screen 1024x768x24 || fail "no first X server"
    xsession_start --screen 1024x768x24 || fail "no second X server"
}

record() { printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$@" >>"$raw"; }

calc() { awk "BEGIN { printf \"%.${2:-3}f\", $1 }"; }
holds() { awk "BEGIN { exit !($1) }" && echo 1 || echo 0; }
value_of() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }'; }

# "median low high coverage" of the values given: the sample median and the widest-needed
# order statistics x(k), x(n+1-k) whose binomial coverage of the true median is at least
# 95 %; with fewer than 6 values no such pair exists and the whole range stands in, with its
# own (lower) coverage.
summary() {
    printf '%s\n' "$@" | sort -g | awk '
        { v[NR] = $1 }
        END {
            n = NR
            med = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
            k = 0; tail = 0; c = 1; p = 0.5 ^ n
            for (j = 0; j < n; j++) {
                if (j > 0) c = c * (n - j + 1) / j
                if (tail + c * p > 0.025) break
                tail += c * p; k = j + 1
            }
            if (k == 0) { k = 1; tail = p }
            printf "%.6g %.6g %.6g %.1f\n", med, v[k], v[n + 1 - k], 100 * (1 - 2 * tail)
        }'
}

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

# Reads where Command1's centre lies in the client area from the layout-points tool TOOL, run
# by RUNNER when given, so that the click follows the layout; sets click_x and click_y.
click_x=
click_y=
read_click_point() {
    local point
    xsession_points "$@" || fail "no layout places from $1"
    point=$(xsession_point Command1) || fail "no place of Command1 from $1"
    read -r click_x click_y <<<"$point"
}
park_pointer() { xdotool mousemove 1020 760; }

# Waits until process PID shows a second window, the box that ends a 50-worm trip, for at most
# SECONDS after CLICKED (nanoseconds since the epoch); returns 1 if it never shows.
wait_trip_box() {
    local pid=$1 deadline=$(($2 + $3 * 1000000000))
    while [[ $(date +%s%N) -lt $deadline ]]; do
        (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) >= 2)) && return 0
        sleep 0.2
    done
    return 1
}

# The order of the three runs of pair i: each of the game and the two floors goes first,
# second and third in turn.
order3_of() {
    local all=(game text_floor floor) r=$(($1 % 3))
    echo "${all[*]:r} ${all[*]:0:r}"
}

# The verdict on a figure whose target is an upper bound LIMIT, from its summary line: "yes"
# when the whole interval meets the target, "no" when the median misses it (or the whole
# interval lies past it), and "unresolved" when the median holds but the interval straddles the
# target, as it does when the noise of a busy machine widens the interval: more pairs may
# settle it, and calling it "no" would blame the game for the machine.
verdict_of() {
    awk -v l="$2" '{ print ($3 <= l) ? "yes" : ($1 > l || $2 > l) ? "no" : "unresolved" }' <<<"$1"
}
straddles() { [[ "$(verdict_of "$1" "$2")" == unresolved ]]; }

# One row of the table: figure, target, measured, verdict (1 or yes, 0 or no, unresolved). A
# row that does not hold clears all_hold; an unresolved one sets any_unresolved.
all_hold=1
any_unresolved=0
row() {
    local verdict
    if [[ $quick -eq 1 ]]; then
        verdict="(quick)"
    elif [[ "$4" == 1 || "$4" == yes ]]; then
        verdict="yes"
    elif [[ "$4" == unresolved ]]; then
        verdict="unresolved"
        any_unresolved=1
    else
        verdict="**no**"
        all_hold=0
    fi
    printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$verdict"
}
# "median [low, high]" of a summary line.
shown() { awk -v d="${2:-3}" '{ printf "%.*f [%.*f, %.*f]", d, $1, d, $2, d, $3 }' <<<"$1"; }
high() { cut -d' ' -f3 <<<"$1"; }
med() { summary "$@" | cut -d' ' -f1; }
