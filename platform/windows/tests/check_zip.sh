#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip unpacks into one folder holding the very program built, the game's licence,
# that of its embedded font, the notices of the other people's software in it (the very ones
# that windows.third_party checks) and a read-me, and nothing else; the texts as Notepad
# reads them.
# Usage: check_zip.sh ZIP FOLDER-NAME KLEVUNYA.EXE HOMEPAGE CHEAT-CODE THIRD-PARTY-NOTICES
set -euo pipefail
zip=$1 folder=$2 exe=$3 homepage=$4 code=$5 notices=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
listing=$(cd "$work" && find . -type f | LC_ALL=C sort)
expected=$(printf '%s\n' "./$folder/LICENSE.txt" "./$folder/LiberationSans-LICENSE.txt" \
    "./$folder/README.txt" "./$folder/THIRD-PARTY-NOTICES.txt" "./$folder/klevunya.exe")
[[ "$listing" == "$expected" ]] || fail "the zip holds: $listing"
cmp -s "$work/$folder/klevunya.exe" "$exe" || fail "the zipped klevunya.exe is not the one built"
cmp -s "$work/$folder/THIRD-PARTY-NOTICES.txt" "$notices" ||
    fail "the zipped THIRD-PARTY-NOTICES.txt is not the one built"
grep -q 'SIL Open Font License' "$work/$folder/LiberationSans-LICENSE.txt" ||
    fail "the font licence is not the SIL Open Font License"
{ grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/$folder/LICENSE.txt" &&
    grep -q 'Version 3, 29 June 2007' "$work/$folder/LICENSE.txt"; } ||
    fail "the game's licence is not the GNU GPL version 3"

# Every line ends in CR LF, the line end every Windows editor reads.
for text in README.txt LICENSE.txt LiberationSans-LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    file=$work/$folder/$text
    lines=$(wc -l <"$file")
    crlf=$(grep -c $'\r$' "$file" || true)
    ((lines > 0 && crlf == lines)) || fail "$text: $crlf of $lines lines end in CR LF"
done

# The read-me and the notices: UTF-8 with the byte-order mark by which Notepad knows it, since
# both hold Cyrillic. The read-me in Russian and in English, naming the home page, where the
# source is and where the cheat box hides, but not the code.
readme=$work/$folder/README.txt
for text in README.txt THIRD-PARTY-NOTICES.txt; do
    [[ "$(head -c 3 "$work/$folder/$text" | od -An -tx1 | tr -d ' ')" == efbbbf ]] ||
        fail "$text does not start with the UTF-8 byte-order mark"
done
for words in 'Как играть' 'How to play' 'клавишей Tab' 'the Tab key' "$homepage" \
    'Исходный код' 'Source code' THIRD-PARTY-NOTICES.txt; do
    grep -qF "$words" "$readme" || fail "README.txt does not say '$words'"
done
if grep -qiF "$code" "$readme"; then
    fail "README.txt gives the cheat code away"
fi
echo "PASS: $(basename "$zip") holds the program, the licences, the notices and the read-me, with CRLF line ends"
