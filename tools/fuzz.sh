#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded time.
# Usage: tools/fuzz.sh [seconds-per-target]   (default 60)
# Each run starts from tests/fuzz/corpus/<target>/, copied to a scratch directory so the
# committed corpus stays as it is; crashing inputs land in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
targets=(fuzz_rules fuzz_tonumber fuzz_window)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKLEVUNYA_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz --target "${targets[@]}"

# The window fuzzer runs Qt, whose system libraries keep caches that leak checks would report.
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
    cp -r "tests/fuzz/corpus/$target" "$scratch/$target"
    echo "== $target: ${seconds} s"
    # Each window input frees many megabytes of Qt's objects, and ASan's default quarantine of
    # 256 MB of recent frees alone took an hour's run of fuzz_window near libFuzzer's 2 GB
    # limit (1.36 GB after 30 minutes); 64 MB keeps it under 0.8 GB and still catches a use
    # of anything freed in the last few inputs.
    quarantine=()
    [[ "$target" == fuzz_window ]] &&
        quarantine=(env "ASAN_OPTIONS=quarantine_size_mb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}")
    "${quarantine[@]}" "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" "$scratch/$target"
done
