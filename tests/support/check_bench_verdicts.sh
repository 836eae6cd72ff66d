#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's verdicts on made-up pairs: an interval inside the target is "yes", one that
# straddles it with the median holding is "unresolved" (what sends bench/run.sh after more
# pairs), a median past it is "no"; and the table's rows keep the run's overall outcome.
# Usage: check_bench_verdicts.sh
set -euo pipefail
scratch=$(mktemp -d)
raw=/dev/null
quick=0
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=bench/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../bench/common.sh"

failed=0
expect() {  # want limit values...
    local want=$1 limit=$2 got line
    shift 2
    line=$(summary "$@")
    got=$(verdict_of "$line" "$limit")
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: $want expected, $got given for limit $limit and summary $line" >&2
        failed=1
    fi
}

# Twenty pairs: the interval is x(6)..x(15), the median between x(10) and x(11).
base=(0.95 0.96 0.97 0.98 0.99 1.00 1.00 1.01 1.01 1.01 1.02 1.02 1.03 1.04)
expect yes 1.05 "${base[@]:0:13}" 1.05 1.04 1.06 1.08 1.10 1.20 1.30
expect unresolved 1.05 "${base[@]}" 1.06 1.07 1.08 1.09 1.10 1.20
# A median exactly on the target holds; just past it does not, however wide the interval.
expect unresolved 1.05 0.90 0.91 0.92 0.93 0.94 1.00 1.01 1.02 1.05 1.05 1.05 1.05 1.06 1.07 \
    1.08 1.09 1.10 1.11 1.12 1.13
expect no 1.05 0.90 0.91 0.92 0.93 0.94 1.00 1.01 1.02 1.03 1.051 1.06 1.06 1.06 1.07 1.08 \
    1.09 1.10 1.11 1.12 1.13
# The whole interval past the target.
expect no 5 5.1 5.2 5.3 5.4 5.5
# Unordered input, and the upper end meeting the target exactly.
expect yes 5 5 4 3 4.5 2
expect unresolved 5 3 7 4

if [[ "$(row figure target measured unresolved)" != "| figure | target | measured | unresolved |" ]]; then
    echo "FAIL: an unresolved row reads $(row figure target measured unresolved)" >&2
    failed=1
fi
# row runs in this shell, so that the run's flags change here.
row a b c unresolved >/dev/null
row a b c yes >/dev/null
[[ $all_hold -eq 1 && $any_unresolved -eq 1 ]] ||
    { echo "FAIL: after unresolved and yes: all_hold $all_hold, any_unresolved $any_unresolved" >&2; failed=1; }
row a b c 0 >/dev/null
[[ $all_hold -eq 0 ]] || { echo "FAIL: a row that does not hold left all_hold set" >&2; failed=1; }
quick=1; all_hold=1; any_unresolved=0
[[ "$(row a b c unresolved)" == "| a | b | c | (quick) |" ]] ||
    { echo "FAIL: a quick row reads $(row a b c unresolved)" >&2; failed=1; }
row a b c 0 >/dev/null
[[ $all_hold -eq 1 && $any_unresolved -eq 0 ]] ||
    { echo "FAIL: a quick row changed the run's outcome" >&2; failed=1; }
exit "$failed"
