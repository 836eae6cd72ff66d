#!/usr/bin/env bash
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
    "Description ^[a-z].+"
)
for row in "${fields[@]}"; do
    field=${row%% *} pattern=${row#* }
    value=$(dpkg-deb -f "$deb" "$field")
    [[ "$value" =~ $pattern ]] || fail "$field is '$value', expected to match $pattern"
done

root=$scratch/root
dpkg -x "$deb" "$root"

# The package holds exactly the game, its entry files and its icons, all under /usr.
expected=(
    "usr/bin/klevunya"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
)
for pair in "48x48 fish-icon.png" "96x96 fish-icon@2x.png" "256x256 fish-icon-256.png"; do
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
check_exec "$data" "$id" "$root/usr/bin" /usr/bin

finish
