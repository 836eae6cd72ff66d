#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the artwork generator and regenerates every picture in assets/ and the sheet of
# the small icons, docs/icon-small-sizes.png, writing BUILD-DIR/contact-sheet.png for reviewing
# the result.
# With --check it writes nothing in assets/ or docs/: it draws into a scratch folder and fails
# unless every picture equals the committed one byte for byte. BUILD-DIR defaults to build-art; a new
# one is configured with the compiler in $CXX, so
#   CXX=clang++ tools/make-artwork.sh --check build-art-clang
# checks that clang++ draws the same pictures as the g++ that drew the committed ones.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
check=false
if [[ "${1:-}" == --check ]]; then
    check=true
    shift
fi
if (($# > 1)) || [[ "${1:-}" == -* ]]; then
    echo "usage: $0 [--check] [BUILD-DIR]" >&2
    exit 2
fi
build=${1:-build-art}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    # -O2: g++ 12 at -O3 warns falsely (maybe-uninitialized) on the static fish style tables;
    # the pictures are the same bytes at either level.
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLEVUNYA_BENCH=OFF \
        -DKLEVUNYA_ARTWORK=ON
elif ! grep -qx 'KLEVUNYA_ARTWORK:BOOL=ON' "$build/CMakeCache.txt"; then
    # A build folder from before the generator needed asking for.
    cmake -S . -B "$build" -DKLEVUNYA_ARTWORK=ON
fi
cmake --build "$build" --target klevunya_artwork
generator="$build/tools/artwork/klevunya_artwork"
icon_sheet=docs/icon-small-sizes.png
if ! $check; then
    "$generator" assets "$build/contact-sheet.png" "$icon_sheet"
    echo "Pictures written to assets/ and $icon_sheet; contact sheet: $build/contact-sheet.png"
    exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/assets"
"$generator" "$scratch/assets" "$scratch/contact-sheet.png" "$scratch/${icon_sheet##*/}"
differ=0
count=0
for drawn in "$scratch"/assets/* "$scratch/${icon_sheet##*/}"; do
    name=${drawn##*/}
    committed=assets/$name
    [[ "$name" == "${icon_sheet##*/}" ]] && committed=$icon_sheet
    count=$((count + 1))
    if ! cmp -s "$drawn" "$committed"; then
        echo "differs from the committed picture: $committed" >&2
        differ=1
    fi
done
if ((differ)); then
    exit 1
fi
echo "All $count pictures equal the committed ones ($(grep -m1 '^CMAKE_CXX_COMPILER:' "$build/CMakeCache.txt" | cut -d= -f2))."
