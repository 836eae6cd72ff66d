#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# klevunya.exe alone is the program: every DLL it imports is part of Windows, it is a GUI
# program, so no console window opens with it, and it is made for Windows 10 and later.
# Usage: check_self_contained.sh KLEVUNYA.EXE OBJDUMP
set -euo pipefail
exe=$1 objdump=$2
headers="$("$objdump" -p "$exe")"

# The system DLLs a Qt program may use; the MinGW runtime (libstdc++, libgcc, winpthread)
# and Qt's own DLLs must not be among the imports.
system='^(kernel32|user32|gdi32|shell32|shlwapi|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|shcore|setupapi|version|netapi32|userenv|wtsapi32|mpr|authz|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|crypt32|bcrypt|secur32|rpcrt4|comctl32|msvcrt|ucrtbase|ntdll|opengl32)\.dll$|^api-ms-win-'
status=0
while read -r dll; do
    if ! grep -qiE "$system" <<<"$dll"; then
        echo "FAIL: imports $dll, which Windows does not provide" >&2
        status=1
    fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[[ -n "$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")" ]] || { echo "FAIL: no imports read" >&2; exit 1; }

grep -qE '^Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' <<<"$headers" ||
    { echo "FAIL: not a Windows GUI program (a console would open)" >&2; status=1; }
# It claims Windows 10, the oldest Windows Qt 6 runs on: older ones refuse to start it rather
# than fail on a missing system DLL.
for field in MajorSubsystemVersion MajorOSystemVersion; do
    grep -qE "^${field}[[:space:]]+10\$" <<<"$headers" ||
        { echo "FAIL: $field is $(sed -n "s/^${field}[[:space:]]*//p" <<<"$headers"), not 10" >&2; status=1; }
done
# Stripped: no symbol table left.
grep -q 'symbols stripped' <<<"$headers" ||
    { echo "FAIL: the symbols were not stripped" >&2; status=1; }

[[ $status -eq 0 ]] && echo "PASS: $(basename "$exe"), $(stat -c %s "$exe") bytes, imports only system DLLs"
exit $status
