#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project afresh with another web-site host and checks that the generated
# metainfo and manual page follow it, and that the desktop entry is the same as in the main
# build.
# Usage: check_site_setting.sh SOURCE_DIR MAIN_BUILD_DIR SCRATCH_DIR APP_ID GENERATOR CXX
set -euo pipefail
source_dir=$1 main_build=$2 scratch=$3 id=$4 generator=$5 cxx=$6
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

host=games.example.net
rm -rf "$scratch"
mkdir -p "$(dirname "$scratch")"
cmake -S "$source_dir" -B "$scratch" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DBUILD_TESTING=OFF -DWebSiteAddress="$host" >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; exit 1; }

metainfo=$scratch/desktop/$id.metainfo.xml
if [[ ! -f "$metainfo" ]]; then
    fail "configuring generated no $metainfo"
else
    grep -qF "<image>https://$host/klevunya/screenshot.png</image>" "$metainfo" ||
        fail "screenshot address does not follow WebSiteAddress=$host"
    grep -qF "<url type=\"homepage\">https://$host/" "$metainfo" ||
        fail "homepage does not follow WebSiteAddress=$host"
    if grep -n 'example\.org' "$metainfo"; then
        fail "the default host is left in $metainfo"
    fi
fi
man=$scratch/man/klevunya.6
if [[ ! -f "$man" ]]; then
    fail "configuring generated no $man"
else
    grep -qxF ".UR https://$host/klevunya/" "$man" ||
        fail "the manual page's home page does not follow WebSiteAddress=$host"
    if grep -n 'example\.org' "$man"; then
        fail "the default host is left in $man"
    fi
fi
cmp -s "$scratch/desktop/$id.desktop" "$main_build/desktop/$id.desktop" ||
    fail "the desktop entry depends on the web-site setting"

finish
