#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it and checks its fields and that its files land
# where the desktop entry says.
# Usage: check_deb.sh BUILD_DIR SCRATCH_DIR APP_ID ASSETS_DIR
set -euo pipefail
build=$1 scratch=$2 id=$3 assets=$4
source "$(dirname "${BASH_SOURCE[0]}")/entry_checks.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }

shopt -s nullglob
debs=("$scratch"/out/klevunya_*.deb)
if ((${#debs[@]} != 1)); then
    ls -l "$scratch/out" >&2
    echo "FAIL: expected one klevunya_*.deb, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}

# Control fields: field, what the value must match (an extended regular expression).
fields=(
    "Package ^klevunya$"
    "Section ^games$"
    "Architecture ^$(dpkg --print-architecture)$"
    "Maintainer ^[^<]+<[^@>]+@[^>]+>$"
    "Depends (^|, )libqt6widgets6( |,|$)"
    "Depends (^|, )libc6( |,|$)"
    "Recommends (^|, )qt6-wayland( |,|$)"
    "Recommends (^|, )xdg-utils( |,|$)"
    "Description ^[a-z].+"
)
for row in "${fields[@]}"; do
    field=${row%% *} pattern=${row#* }
    value=$(dpkg-deb -f "$deb" "$field")
    [[ "$value" =~ $pattern ]] || fail "$field is '$value', expected to match $pattern"
done

root=$scratch/root
dpkg -x "$deb" "$root"

# The package holds exactly the game, its entry files, icons, manual page, copyright and
# changelog, all under /usr, the game where Debian keeps those of its games section.
expected=(
    "usr/games/klevunya"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/man/man6/klevunya.6.gz"
    "usr/share/doc/klevunya/copyright"
    "usr/share/doc/klevunya/changelog.gz"
)
for pair in "16x16 fish-icon-16.png" "24x24 fish-icon-24.png" "32x32 fish-icon-32.png" \
    "48x48 fish-icon.png" "96x96 fish-icon@2x.png" "256x256 fish-icon-256.png"; do
    read -r folder picture <<<"$pair"
    [[ -f "$assets/$picture" ]] && expected+=("usr/share/icons/hicolor/$folder/apps/$id.png")
done
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ "$actual" == "$wanted" ]] ||
    fail "package files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$actual") || true)"

data=$root/usr/share
validate_entry_files "$data" "$id"
check_icons "$data" "$id" "$assets"
check_exec "$data" "$id" "$root/usr/games" /usr/games

# Debian's machine-readable copyright: the game under GPL-3.0-or-later, the metainfo under
# CC0-1.0, the embedded font under its own licence, each licence given once.
copyright=$root/usr/share/doc/klevunya/copyright
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
for licence in GPL-3.0-or-later CC0-1.0 SIL-OFL-1.1; do
    grep -qxF "License: $licence" "$copyright" || fail "the copyright file does not give $licence"
done
grep -q 'Files: LiberationSans' "$copyright" || fail "the copyright file does not name the embedded font"
# The changelog: compressed at the strongest level without a time stamp, this version on top.
changelog=$root/usr/share/doc/klevunya/changelog.gz
gzip -t "$changelog" || fail "changelog.gz is not a gzip file"
[[ "$(od -An -tu4 -j4 -N4 "$changelog" | tr -d ' ')" == 0 ]] || fail "changelog.gz carries a time stamp"
version=$(dpkg-deb -f "$deb" Version)
zcat "$changelog" | head -n 1 | grep -qF "klevunya ($version)" ||
    fail "the changelog does not start with version $version"
zcat "$root/usr/share/man/man6/klevunya.6.gz" | grep -q '^\.TH KLEVUNYA 6' || fail "no manual page in section 6"

# Debian's own checker finds nothing wrong, not even a warning.
if command -v lintian >/dev/null; then
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    [[ -z "$report" ]] || fail "lintian: $report"
else
    fail "lintian is missing; run tools/setup.sh"
fi

finish
