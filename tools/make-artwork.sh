#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the artwork generator in build-art/ and regenerates every picture in assets/.
# Also writes build-art/contact-sheet.png for reviewing the result.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [[ ! -f build-art/CMakeCache.txt ]]; then
    cmake -S . -B build-art -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLEVUNYA_BENCH=OFF \
        -DKLEVUNYA_ARTWORK=ON
elif ! grep -qx 'KLEVUNYA_ARTWORK:BOOL=ON' build-art/CMakeCache.txt; then
    # A build folder from before the generator needed asking for.
    cmake -S . -B build-art -DKLEVUNYA_ARTWORK=ON
fi
cmake --build build-art --target klevunya_artwork
build-art/tools/artwork/klevunya_artwork assets build-art/contact-sheet.png
echo "Pictures written to assets/; contact sheet: build-art/contact-sheet.png"
