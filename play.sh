#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh tools/debian-packages-play.txt
# Only the game: no tests or benchmarks, whose packages the play list leaves out, even in a
# build folder that ./test.sh configured before.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DKLEVUNYA_BENCH=OFF
cmake --build build --target klevunya
exec build/app/klevunya
