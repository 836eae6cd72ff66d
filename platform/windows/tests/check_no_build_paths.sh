#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# klevunya.exe names no folder of the machine it was built on: not the source tree, the build
# folder, the home folder or the static Qt's folder, in 8-bit or in UTF-16 strings. Such a
# path would be a file name from __FILE__, or an install prefix that Qt looks in at run time,
# where on Windows any user could make a folder of that name on the program's drive. Qt's
# prefix slot, where the linker keeps it at all, is empty.
# Usage: check_no_build_paths.sh KLEVUNYA.EXE SOURCE-DIR BUILD-DIR QT-PREFIX
set -euo pipefail
exe=$1 source_dir=$2 build_dir=$3 qt_prefix=$4
[[ -f "$exe" ]] || { echo "FAIL: no program at $exe" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

strings -a -n 4 "$exe" >"$work/strings"
strings -a -n 4 -el "$exe" >>"$work/strings"
[[ -s "$work/strings" ]] || { echo "FAIL: no strings read from $exe" >&2; exit 1; }

status=0
# The Qt folder's parent is the cache every static Qt of this machine is built in.
for path in "$source_dir" "$build_dir" "${HOME:+$HOME/}" "$qt_prefix" "$(dirname "$qt_prefix")/"; do
    [[ -n "$path" ]] || continue
    if found=$(grep -F -- "$path" "$work/strings"); then
        echo "FAIL: the program names $path:" >&2
        head -n 5 <<<"$found" | sed 's/^/  /' >&2
        status=1
    fi
done
# A relocatable Qt leaves its prefix empty and finds its files beside the program.
if grep -E '^qt_prfxpath=.' "$work/strings" >"$work/prefix"; then
    echo "FAIL: Qt's install prefix is compiled in: $(head -n 1 "$work/prefix")" >&2
    status=1
fi
[[ $status -eq 0 ]] &&
    echo "PASS: $(wc -l <"$work/strings") strings of $(basename "$exe") name no build folder and no Qt prefix"
exit $status
