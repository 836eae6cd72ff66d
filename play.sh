#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target klevunya
exec build/app/klevunya
