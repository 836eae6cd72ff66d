# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks shared by the install and package tests; sourced, not run.
#
# Every check prints what it found when it fails and sets `failures`; call `finish` last.

failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# Prints the value of KEY in the [Desktop Entry] group of FILE.
desktop_key() {
    local file=$1 key=$2
    awk -v key="$key" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 {
            print substr($0, length(key) + 2); exit
        }' "$file"
}

# Prints "WIDTH HEIGHT" of a PNG file, or nothing when it is not a PNG.
png_size() {
    local file=$1
    [[ "$(od -An -tx1 -N8 "$file" | tr -d ' \n')" == 89504e470d0a1a0a ]] || return 0
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$file")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Runs both validators on the desktop entry and the software-centre file of APP_ID under
# DATA_DIR (a share/ folder); warnings count as failures.
validate_entry_files() {
    local data=$1 id=$2
    local desktop=$data/applications/$id.desktop metainfo=$data/metainfo/$id.metainfo.xml
    [[ -f "$desktop" ]] || fail "no desktop entry at $desktop"
    [[ -f "$metainfo" ]] || fail "no metainfo at $metainfo"
    [[ -f "$desktop" && -f "$metainfo" ]] || return 0

    local out
    if ! out=$(desktop-file-validate "$desktop" 2>&1); then
        fail "desktop-file-validate rejects $desktop: $out"
    elif grep -qiE 'error|warning' <<<"$out"; then
        fail "desktop-file-validate complains about $desktop: $out"
    fi
    if ! out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1); then
        fail "appstreamcli rejects $metainfo: $out"
    fi

    grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo does not carry the id $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    [[ "$(desktop_key "$desktop" Name)" == "Клевуня" ]] ||
        fail "desktop Name is '$(desktop_key "$desktop" Name)', not the game's name"
    [[ ";$(desktop_key "$desktop" Categories)" == *";Game;"* ]] ||
        fail "desktop Categories lack Game: '$(desktop_key "$desktop" Categories)'"
}

# Checks that the desktop entry's Icon= resolves in the hicolor theme under DATA_DIR to the
# game's icons: for each size folder, the picture of ASSETS_DIR it comes from, if that exists.
check_icons() {
    local data=$1 id=$2 assets=$3
    local desktop=$data/applications/$id.desktop
    local icon
    icon=$(desktop_key "$desktop" Icon)
    [[ "$icon" == "$id" ]] || fail "Icon= is '$icon', expected the id '$id'"
    [[ -n "$icon" && "$icon" != */* && "$icon" != *.png ]] || return 0

    # size folder, pixel size, source picture, whether the picture must exist
    local table=(
        "16x16 16 fish-icon-16.png required"
        "24x24 24 fish-icon-24.png required"
        "32x32 32 fish-icon-32.png required"
        "48x48 48 fish-icon.png required"
        "96x96 96 fish-icon@2x.png optional"
        "256x256 256 fish-icon-256.png optional"
    )
    local row folder px picture need installed
    for row in "${table[@]}"; do
        read -r folder px picture need <<<"$row"
        installed=$data/icons/hicolor/$folder/apps/$icon.png
        if [[ ! -f "$assets/$picture" ]]; then
            [[ "$need" == optional ]] || fail "source picture $assets/$picture is missing"
            [[ ! -e "$installed" ]] || fail "$installed installed without a source picture"
            continue
        fi
        if [[ ! -f "$installed" ]]; then
            fail "Icon=$icon does not resolve at hicolor/$folder: no $installed"
            continue
        fi
        cmp -s "$assets/$picture" "$installed" || fail "$installed is not a copy of $picture"
        [[ "$(png_size "$installed")" == "$px $px" ]] ||
            fail "$installed is '$(png_size "$installed")' pixels, not $px x $px"
    done

    # A desktop looks only in the folders the theme lists, so an icon anywhere else is dead.
    local index=/usr/share/icons/hicolor/index.theme folders found
    if [[ ! -f "$index" ]]; then
        fail "no $index to check the icon folders against (install hicolor-icon-theme)"
        return 0
    fi
    folders=",$(sed -n 's/^Directories=//p' "$index"),"
    while IFS= read -r found; do
        found=${found#"$data/icons/hicolor/"}
        found=${found%/*}
        [[ "$folders" == *",$found,"* ]] || fail "hicolor has no folder $found for $icon.png"
    done < <(find "$data/icons/hicolor" -name "$icon.png" 2>/dev/null)
}

# Checks that Exec= of the desktop entry under DATA_DIR starts the binary installed in
# BIN_DIR, where BIN_PATH is how that folder appears once installed (for absolute Exec=).
check_exec() {
    local data=$1 id=$2 bin_dir=$3 bin_path=$4
    local exec program
    exec=$(desktop_key "$data/applications/$id.desktop" Exec)
    program=${exec%% *}
    if [[ -z "$program" ]]; then
        fail "desktop entry has no Exec="
    elif [[ "$program" == /* ]]; then
        [[ "$(dirname "$program")" == "$bin_path" ]] ||
            fail "Exec=$exec points outside $bin_path"
        program=$(basename "$program")
    fi
    [[ -n "$program" && -f "$bin_dir/$program" && -x "$bin_dir/$program" ]] ||
        fail "Exec=$exec names no executable in $bin_dir"
    # An installed program finds its libraries where the system keeps them: a search path
    # such as $ORIGIN/../lib would prefer whatever lies beside an install in ~/.local.
    local paths
    paths=$(readelf -d "$bin_dir/$program" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)' || true)
    [[ -z "$paths" ]] || fail "$program carries a library search path: $paths"
    grep -qF "<binary>$program</binary>" "$data/metainfo/$id.metainfo.xml" ||
        fail "metainfo does not provide the binary $program"
}
