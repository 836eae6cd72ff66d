#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project afresh with play.sh's own options, as if only the play package list
# were installed: GoogleTest and Google Benchmark are hidden from CMake, pkg-config finds
# nothing (as when it is missing: Qt's own CMake files still load its CMake module), and the
# game may not compile against Qt's private headers (qt6-base-private-dev is a test package).
# Checks that it configures the game and no test.
# Usage: check_play_configure.sh SOURCE_DIR SCRATCH_DIR CXX
set -euo pipefail
source_dir=$1 scratch=$2 cxx=$3
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

# play.sh's configure command, continuation lines joined; its options are what is checked.
line="$(sed -n '/^cmake -S \. -B build /,/[^\\]$/p' "$source_dir/play.sh" | tr '\\\n' '  ')"
[[ -n "$line" ]] || { echo "FAIL: no 'cmake -S . -B build' line in play.sh" >&2; exit 1; }
read -ra words <<<"$line"
options=("${words[@]:5}")
[[ " ${options[*]} " == *" -DBUILD_TESTING=OFF "* ]] || fail "play.sh configures the tests: ${options[*]}"

rm -rf "$scratch"
mkdir -p "$(dirname "$scratch")"
cmake -S "$source_dir" -B "$scratch" "${options[@]}" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DPKG_CONFIG_EXECUTABLE=/bin/false >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; echo "FAIL: the play configure needs a test package" >&2; exit 1; }

grep -q '^build app/klevunya:' "$scratch/build.ninja" || fail "the play configure has no game target"
total="$(ctest --test-dir "$scratch" -N | sed -n 's/^Total Tests: //p')"
[[ "$total" == 0 ]] || fail "the play configure has ${total:-an unknown number of} tests"
# qt6-base-private-dev holds exactly the versioned folders, such as QtGui/6.4.2/QtGui/private.
if grep -oE '[^ "]*/qt6/Qt[A-Za-z]+/[0-9]+\.[0-9]+\.[0-9]+[^ "]*' \
    "$scratch/compile_commands.json" | sort -u | grep .; then
    fail "the play build compiles against Qt's private headers (above)"
fi

finish
