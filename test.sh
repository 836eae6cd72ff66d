#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Every benchmark piece once, briefly, to show that it builds and runs; no timing is checked.
bench/run.sh --quick --build-dir build
# The whole suite again under ASan and UBSan, then a few seconds of each fuzzer.
tools/sanitize.sh
tools/fuzz.sh 5
