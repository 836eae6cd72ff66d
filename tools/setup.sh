#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages listed in tools/debian-packages-play.txt and
# tools/debian-packages.txt (what the game and every test need), or in the package lists given
# as arguments, that are missing.
# With --keep-installed first, it installs them without upgrading any package already on the
# system: what apt would upgrade is held at its installed version, and if that cannot be done
# it stops and says which packages it would have upgraded (KLEVUNYA_ALLOW_UPGRADES=1 allows it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
keep=0
if [[ "${1:-}" == "--keep-installed" ]]; then
    keep=1
    shift
fi
lists=("$@")
[[ ${#lists[@]} -gt 0 ]] || lists=("$here/debian-packages-play.txt" "$here/debian-packages.txt")

mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "${lists[@]}" | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ "$(id -u)" -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update
install=(apt-get install -y --no-install-recommends)
held=()
if [[ $keep -eq 1 && "${KLEVUNYA_ALLOW_UPGRADES:-}" != 1 ]]; then
    # "Inst name [installed version] (new version ...)" is an upgrade.
    mapfile -t held < <(apt-get -s "${install[@]:1}" "${missing[@]}" |
        sed -n 's/^Inst \([^ ]*\) \[\([^]]*\)\].*/\1=\2/p')
    if [[ ${#held[@]} -gt 0 ]]; then
        echo "Keeping installed versions of: ${held[*]}"
        if ! apt-get -s "${install[@]:1}" "${missing[@]}" "${held[@]}" >/dev/null 2>&1; then
            echo "Installing ${missing[*]} would upgrade these packages of the system:" \
                "${held[*]%%=*}. Upgrade them yourself, or set KLEVUNYA_ALLOW_UPGRADES=1." >&2
            exit 1
        fi
    fi
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${install[@]}" "${missing[@]}" "${held[@]}"
