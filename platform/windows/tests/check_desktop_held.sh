#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A test's program under Wine uses the desktop and leaves no process behind that holds its
# output: the desktop's process is the one platform/windows/test.sh started before the suite.
# Started by the program, it would keep the output open while any other program used the
# desktop, and ctest would wait for it until the test ran into its time limit.
#
#   check_desktop_held.sh PROGRAM WINE_RUN [ARGUMENT...]
set -euo pipefail
program="$1" run="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$work/output"

if ! "$run" "$program" "$@" >"$out" 2>&1 </dev/null; then
    echo "$program failed:" >&2
    cat "$out" >&2
    exit 1
fi

# One quick look, before a desktop started by the program could end a second after it.
mapfile -t held < <(find /proc/[0-9]*/fd -lname "$out" 2>/dev/null | cut -d/ -f3 | sort -u)
mapfile -t desktops < <(pgrep -f 'explorer\.exe /desktop' || true)
holders=()
for pid in "${held[@]}"; do
    holders+=("$pid: $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" || echo '(ended)')")
done

if ((${#holders[@]})); then
    echo "$program has ended, and its output is still held open by:" >&2
    printf '  %s\n' "${holders[@]}" >&2
    exit 1
fi
if ((${#desktops[@]} == 0)); then
    echo "no process of Wine's desktop runs: the check proves nothing" >&2
    exit 1
fi
echo "the output of $program was closed when it ended, with Wine's desktop up"
