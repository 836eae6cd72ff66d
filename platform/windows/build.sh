#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows edition on Debian 12: builds a static Qt once (cached outside the source
# tree), cross-builds the game and its tests into build-windows/, and writes klevunya.exe,
# the portable zip and the installer into dist/.
# With target names (build.sh klevunya bench_floor) it builds only those and leaves dist/ as
# it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/platform/windows"
cd "$root"
# shellcheck source=platform/source-date-epoch.sh
source "$root/platform/source-date-epoch.sh"
klevunya_source_date_epoch "$root"

tools/setup.sh tools/debian-packages-play.txt tools/debian-packages.txt "$here/debian-packages.txt"
qt="$("$here/build-qt.sh")"

build="${KLEVUNYA_WINDOWS_BUILD:-$root/build-windows}"
# A build made against another Qt (new options, new Debian version) starts afresh.
if [[ -f "$build/CMakeCache.txt" && "$(cat "$build/qt-prefix" 2>/dev/null)" != "$qt" ]]; then
    rm -rf "$build"
fi
mkdir -p "$build"
echo "$qt" >"$build/qt-prefix"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake"
if [[ $# -gt 0 ]]; then
    cmake --build "$build" --target "$@"
    exit 0
fi
cmake --build "$build"

mkdir -p dist
cp "$build"/dist/* dist/
echo "The Windows edition, in dist/:"
(cd "$build/dist" && for f in *; do printf '  %-36s %9d bytes\n' "$f" "$(stat -c %s "$f")"; done)
