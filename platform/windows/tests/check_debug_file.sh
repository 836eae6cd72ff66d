#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The separate debug file of a build: klevunya.exe ships without symbols or debug information
# and links to klevunya.debug by name and checksum; that file is of this very program and
# turns an address of it into a function and a source line of the tree, which it names
# /klevunya; the zip leaves it out.
# Usage: check_debug_file.sh KLEVUNYA.EXE KLEVUNYA.DEBUG ZIP OBJDUMP OBJCOPY NM ADDR2LINE
set -euo pipefail
exe=$1 debug=$2 zip=$3 objdump=$4 objcopy=$5 nm=$6 addr2line=$7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f "$exe" ]] || fail "no program at $exe"
[[ -f "$debug" ]] || fail "no debug file at $debug"

# The program: stripped, no DWARF, a debug link.
sections=$("$objdump" -h "$exe")
if grep -qE '[[:space:]]\.debug_' <<<"$sections"; then
    fail "the program carries debug information: $(grep -oE '\.debug_[a-z_]+' <<<"$sections" | tr '\n' ' ')"
fi
grep -q 'symbols stripped' <<<"$("$objdump" -p "$exe")" || fail "the program keeps its symbol table"
grep -qE '[[:space:]]\.gnu_debuglink[[:space:]]' <<<"$sections" ||
    fail "the program has no .gnu_debuglink section"
"$objcopy" --dump-section .gnu_debuglink="$work/link" "$exe" "$work/copy.exe" ||
    fail "cannot read the program's .gnu_debuglink section"
[[ -s "$work/link" ]] || fail "the program's .gnu_debuglink section is empty"
# The name, NUL-padded to four bytes, then the CRC-32 of the debug file, little-endian.
read -r linked crc_linked crc_file < <(/usr/bin/python3 - "$work/link" "$debug" <<'EOF'
import struct, sys, zlib
link = open(sys.argv[1], "rb").read()
name = link.split(b"\0", 1)[0]
(crc,) = struct.unpack("<I", link[-4:])
print(name.decode(), f"{crc:08x}", f"{zlib.crc32(open(sys.argv[2], 'rb').read()):08x}")
EOF
)
[[ "$linked" == "$(basename "$debug")" ]] || fail "the program links to '$linked', not $(basename "$debug")"
[[ "$crc_linked" == "$crc_file" ]] ||
    fail "the debug file's checksum $crc_file is not the $crc_linked the program links to"

# The debug file: of this program (its code where the program's is), with line tables.
text_of() { "$objdump" -h "$1" | awk '$2 == ".text" { print $3, $4 }'; }
[[ -n "$(text_of "$exe")" && "$(text_of "$exe")" == "$(text_of "$debug")" ]] ||
    fail "the debug file's .text ($(text_of "$debug")) is not the program's ($(text_of "$exe"))"
grep -q '\.debug_line' <<<"$("$objdump" -h "$debug")" || fail "the debug file has no line tables"
# A function of the game's own Windows code, from its symbol to its source line.
symbols=$("$nm" -C "$debug")
address=$(awk '/ [Tt] platform::PollTimerType\(\)$/ { print $1 }' <<<"$symbols" | head -n 1)
[[ -n "$address" ]] || fail "the debug file has no symbol platform::PollTimerType()"
read -r function location <<<"$("$addr2line" -f -C -e "$debug" "0x$address" | paste -sd' ')"
[[ "$function" == "platform::PollTimerType()" ]] || fail "0x$address reads as $function"
[[ "$location" =~ ^/klevunya/platform/windows/timers\.cpp:[1-9][0-9]*$ ]] ||
    fail "0x$address reads as $location, not a line of platform/windows/timers.cpp"

# Not shipped: the zip holds no debug file (the installer takes its files one by one).
listing=$(unzip -Z1 "$zip") || fail "cannot list $zip"
if grep -qiE '\.debug$' <<<"$listing"; then fail "the zip holds a debug file"; fi

echo "PASS: $(basename "$exe") links to $(basename "$debug") (crc $crc_file," \
    "$(stat -c %s "$debug") bytes); 0x$address is $function at $location"
