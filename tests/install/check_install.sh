#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a scratch prefix and checks the desktop entry, icons and metainfo.
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR APP_ID ASSETS_DIR WEB_SITE_ADDRESS
set -euo pipefail
build=$1 scratch=$2 id=$3 assets=$4 site=$5
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
data=$scratch/prefix/share

validate_entry_files "$data" "$id"
check_icons "$data" "$id" "$assets"
check_exec "$data" "$id" "$scratch/prefix/bin" "$scratch/prefix/bin"

# Every web address in the metainfo is on the configured host, over https.
metainfo=$data/metainfo/$id.metainfo.xml
mapfile -t urls < <(grep -oE 'https?://[^<"]*' "$metainfo" || true)
((${#urls[@]} >= 2)) || fail "metainfo has ${#urls[@]} web address(es), expected homepage and screenshot"
for url in "${urls[@]}"; do
    [[ "$url" == "https://$site/"* ]] || fail "metainfo address $url is not on https://$site/"
done
grep -qF "<image>https://$site/klevunya/screenshot.png</image>" "$metainfo" ||
    fail "metainfo lacks the screenshot https://$site/klevunya/screenshot.png"
# The game's licence, and the metainfo's own.
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "metainfo does not give the game's licence GPL-3.0-or-later"
grep -qF "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" ||
    fail "metainfo does not give its own licence CC0-1.0"
# The copyright, changelog and manual page are installed too.
for doc in doc/klevunya/copyright doc/klevunya/changelog.gz man/man6/klevunya.6.gz; do
    [[ -f "$data/$doc" ]] || fail "share/$doc is not installed"
done
# One home page, the same for the software centre's homepage and help links and for the
# manual page (and for Windows' Apps & features, checked under Wine).
homepage="https://$site/klevunya/"
for type in homepage help; do
    grep -qF "<url type=\"$type\">$homepage</url>" "$metainfo" ||
        fail "the metainfo's $type link is not $homepage"
done
if [[ -f "$data/man/man6/klevunya.6.gz" ]]; then
    zcat "$data/man/man6/klevunya.6.gz" | grep -qxF ".UR $homepage" ||
        fail "the manual page does not name the home page $homepage"
fi

# The manual page documents every option the program's help lists.
manual=$(zcat "$data/man/man6/klevunya.6.gz" | sed 's/\\-/-/g')
mapfile -t options < <("$scratch/prefix/bin/klevunya" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
((${#options[@]} >= 2)) || fail "klevunya --help lists ${#options[@]} long option(s)"
for option in "${options[@]}"; do
    grep -qF -- "$option" <<<"$manual" || fail "the manual page does not document $option"
done

finish
