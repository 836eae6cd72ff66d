#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip unpacks into one folder holding the very program built, the game's licence
# and that of its embedded font, and nothing else.
# Usage: check_zip.sh ZIP FOLDER-NAME KLEVUNYA.EXE
set -euo pipefail
zip=$1 folder=$2 exe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
listing=$(cd "$work" && find . -type f | LC_ALL=C sort)
expected=$(printf '%s\n' "./$folder/LICENSE.txt" "./$folder/LiberationSans-LICENSE.txt" \
    "./$folder/klevunya.exe")
[[ "$listing" == "$expected" ]] || fail "the zip holds: $listing"
cmp -s "$work/$folder/klevunya.exe" "$exe" || fail "the zipped klevunya.exe is not the one built"
grep -q 'SIL Open Font License' "$work/$folder/LiberationSans-LICENSE.txt" ||
    fail "the font licence is not the SIL Open Font License"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/$folder/LICENSE.txt" &&
    grep -q 'Version 3, 29 June 2007' "$work/$folder/LICENSE.txt" ||
    fail "the game's licence is not the GNU GPL version 3"
echo "PASS: $(basename "$zip") holds the program and the font licence"
