#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh
# Tests and benchmarks on, also in a build folder that ./play.sh configured without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DKLEVUNYA_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Every benchmark piece once, briefly, to show that it builds and runs; no timing is checked.
bench/run.sh --quick --build-dir build
# The whole suite again under ASan and UBSan, then a minute of each fuzzer.
tools/sanitize.sh
tools/fuzz.sh 60
# The Windows edition, cross-built and tested under Wine, whenever its static Qt is already
# built on this machine (platform/windows/test.sh builds it once, about half an hour on two
# cores), or always with KLEVUNYA_WINDOWS=1.
if [[ "${KLEVUNYA_WINDOWS:-}" == 1 ]] || platform/windows/build-qt.sh --cached >/dev/null 2>&1; then
    platform/windows/test.sh
else
    echo "Windows checks skipped: no static Qt for Windows is cached on this machine." \
        "Run platform/windows/test.sh once, or set KLEVUNYA_WINDOWS=1, to include them."
fi
# The browser edition, built with emscripten and tested under node and in headless Chromium,
# whenever its Qt for WebAssembly is already built on this machine (platform/web/test.sh
# builds it once, about 5 minutes on 15 cores), or always with KLEVUNYA_WEB=1.
if [[ "${KLEVUNYA_WEB:-}" == 1 ]] || platform/web/build-qt.sh --cached >/dev/null 2>&1; then
    platform/web/test.sh
else
    echo "Browser checks skipped: no Qt for WebAssembly is cached on this machine." \
        "Run platform/web/test.sh once, or set KLEVUNYA_WEB=1, to include them."
fi
# Every download twice, from two fresh clones at different paths and times, compared byte for
# byte: the Debian package and the source always, the Windows and browser editions when their
# Qt is cached (tools/release.sh).
tools/check-reproducible.sh --release
