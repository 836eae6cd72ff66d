#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# klevunya.exe under Wine's file trace, from its start through the first ticks of a trip to its
# close, in a folder of its own: every file it opens or looks for lies in that folder, in the
# Windows folder or in the user's own profile, or is one Wine reads for itself (its own files,
# the prefix's state, the host's fonts). Qt's configuration (qt.conf, qtlogging.ini) is thus
# looked for nowhere else: not in a folder named like the build machine's, which a user could
# make on the program's drive, nor in the machine-wide ProgramData, which any user may write.
# Usage: check_file_trace.sh KLEVUNYA.EXE WINE-RUN LAYOUT-POINTS
set -euo pipefail
exe=$1 wine_run=$2 points=$3
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/x-session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -n "${DISPLAY:-}" ]] || fail "no display; run platform/windows/test.sh"
wmctrl -m >/dev/null 2>&1 || fail "no window manager on $DISPLAY"
prefix="${KLEVUNYA_WINEPREFIX:-${WINEPREFIX:-}}"
[[ -d "$prefix/drive_c" ]] || fail "no Wine prefix; run platform/windows/test.sh"

work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
mkdir "$work/game"
cp "$exe" "$work/game/klevunya.exe"
# The user's own profile, wherever this prefix keeps it.
profile=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
[[ -n "$profile" ]] || fail "no user profile in $prefix"

xsession_points "$points" "$wine_run" || fail "no layout places from $points"
# Started from its own folder, the only one it may read besides the system's and the user's.
cd "$work/game"
WINEDEBUG=trace+file xsession_launch "$work/trace.log" "$wine_run" "$work/game/klevunya.exe"
xsession_wait_window 60 --name '^Клевуня ' || fail "no window"
sleep 1
read -r x y <<<"$(xsession_point Command1)"
xdotool mousemove --window "$xsession_wid" "$x" "$y" click 1
# A few ticks of the trip, and fish shown.
sleep 2
xsession_close 15 || fail "still running 15 s after the close request"
cd /

/usr/bin/python3 - "$work/trace.log" "$prefix" "$work/game" "$profile" "$HOME" <<'EOF'
import os, re, sys

trace, prefix, folder, profile, home = sys.argv[1:6]
real = os.path.realpath
prefix, folder, profile = real(prefix), real(folder), real(profile)
drive_c = os.path.join(prefix, "drive_c")
# Whole trees: the program's folder, Windows, the user's profile; Wine's own files and the
# host's fonts, which Wine lists as Windows' and reads itself.
trees = [folder, os.path.join(drive_c, "windows"), profile,
         "/usr/share/wine", "/usr/lib/wine", "/usr/lib/x86_64-linux-gnu/wine",
         "/usr/share/fonts", "/usr/local/share/fonts", os.path.join(home, ".fonts"),
         os.path.join(home, ".local/share/fonts")]
# Single entries: the folders on the way to the program's (a path is resolved through
# them), the drive's root and the prefix's own state files.
exact = {drive_c, os.path.join(drive_c, "users"), prefix, os.path.join(prefix, "dosdevices"),
         os.path.join(prefix, ".update-timestamp")}
d = folder
while d != "/":
    d = os.path.dirname(d)
    exact.add(d)

def inside(path, tree):
    return path == tree or path.startswith(tree.rstrip("/") + "/")

# Every path Wine turns from a Windows name into a file name, found or not.
found = re.compile(r'trace:file:nt_to_unix_file_name\w* L"((?:[^"\\]|\\.)*)" -> "((?:[^"\\]|\\.)*)"')
missing = re.compile(r'trace:file:nt_to_unix_file_name\w* L"((?:[^"\\]|\\.)*)" not found in "((?:[^"\\]|\\.)*)"')
unescape = lambda s: s.replace("\\\\", "\\")
seen, outside = 0, {}
for line in open(trace, encoding="utf-8", errors="replace"):
    m = found.search(line)
    if m:
        windows_name, unix = unescape(m.group(1)), unescape(m.group(2))
    else:
        m = missing.search(line)
        if not m:
            continue
        windows_name, drive = unescape(m.group(1)), unescape(m.group(2))
        rest = re.sub(r"^\\\?\?\\[A-Za-z]:\\?", "", windows_name)
        unix = drive + "/" + rest.replace("\\", "/")
    seen += 1
    path = real(unix)
    if path in exact or any(inside(path, t) for t in trees):
        continue
    outside.setdefault(path, windows_name)
if seen < 50:
    sys.exit(f"FAIL: only {seen} file names in the trace; was Wine's file trace on?")
if outside:
    print("FAIL: the program looked outside its folder, Windows and the user's profile:",
          file=sys.stderr)
    for path, name in sorted(outside.items()):
        print(f"  {name}  ({path})", file=sys.stderr)
    sys.exit(1)
print(f"PASS: all {seen} file names of the run lie in the program's folder, Windows,"
      " the user's profile or Wine's own files")
EOF
