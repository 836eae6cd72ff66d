#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the browser edition on Debian 12: installs what it needs without upgrading any of the
# system's packages, builds a static Qt for the browser once (cached outside the source
# tree), builds the game, the floor page and the rules' tests into build-web/, and writes the
# self-contained folder dist/web/, which any web server can serve as static files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/platform/web"
cd "$root"
# shellcheck source=platform/source-date-epoch.sh
source "$root/platform/source-date-epoch.sh"
klevunya_source_date_epoch "$root"

tools/setup.sh --keep-installed "$here/debian-packages.txt"
qt="$("$here/build-qt.sh")"
# shellcheck source=platform/web/emsdk.sh
source "$here/emsdk.sh"
EMSDK="$(klevunya_emsdk "$(dirname "$qt")")"
export EMSDK

build="${KLEVUNYA_WEB_BUILD:-$root/build-web}"
# A build made against another Qt (new options, new Debian version) starts afresh.
if [[ -f "$build/CMakeCache.txt" && "$(cat "$build/qt-prefix" 2>/dev/null)" != "$qt" ]]; then
    rm -rf "$build"
fi
mkdir -p "$build"
echo "$qt" >"$build/qt-prefix"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --build "$build"

rm -rf dist/web
mkdir -p dist
cp -r "$build/dist/web" dist/web
echo "The browser edition, in dist/web/ (serve it with: python3 -m http.server -d dist/web):"
for f in dist/web/*.wasm dist/web/*.js dist/web/index.html; do
    printf '  %-24s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" \
        "$(gzip -9 -c "$f" | wc -c)"
done
