# shellcheck shell=bash disable=SC2154  # (variables set by the build-qt.sh that sources it)
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the editions' build-qt.sh: what is kept of the source their static Qt is built
# from, for the notices and for the source that ships beside the program.
#
# The script sets first: qt_version (Debian's qt6-base version), sources (the folder that
# keeps Debian's source package), prefix, patches (an array of Klevunya's patches),
# configure_command (a function that sets the array configure to the configure command for
# a source tree, build folder and install prefix), describe_title, describe_compiler and
# describe_files (files whose text the description quotes, such as a toolchain file).

klevunya_platform="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Handles the options for platform/source-bundle.sh and returns 0, or returns 1:
#   --describe      prints how this Qt is built: its source with checksums, the patches
#                   (their text too), the compiler and the configure command
#   --source-files  keeps Debian's source package (fetching it once) and prints its folder
klevunya_qt_source_option() {
    case "$1" in
    --describe)
        klevunya_qt_fetch_source
        klevunya_qt_describe
        ;;
    --source-files)
        klevunya_qt_fetch_source
        echo "$sources"
        ;;
    *) return 1 ;;
    esac
}

klevunya_qt_fetch_source() {
    "$klevunya_platform/debian-source.sh" --fetch qt6-base "$qt_version" "$sources" >&2
}

klevunya_qt_describe() {
    local dsc="qt6-base_${qt_version#*:}.dsc" listed patch file arg line
    mapfile -t listed < <(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 }
        on && NF == 3 { print $3 }' "$sources/$dsc")
    configure_command qtbase build PREFIX
    # Files of the game's source tree by their names in it, not by this machine's folders.
    configure=("${configure[@]//"$(dirname "$klevunya_platform")/"/}")
    echo "$describe_title"
    echo
    echo "Source: Debian's source package qt6-base $qt_version, these files (SHA-256):"
    (cd "$sources" && sha256sum "$dsc" "${listed[@]}") | sed 's/^/    /'
    echo "unpacked with Debian's patches applied:"
    echo "    dpkg-source -x $dsc qtbase"
    echo "then patched with these of Klevunya's, in this order, with patch -p1 in qtbase"
    echo "(their text follows at the end):"
    for patch in "${patches[@]}"; do
        echo "    $(basename "$patch")"
    done
    echo
    echo "$describe_compiler"
    echo
    echo "Configured, built and installed with:"
    # An option a line, with its value where that comes apart.
    line="    $(printf '%q' "${configure[0]}")"
    for arg in "${configure[@]:1}"; do
        if [[ "$arg" == -* ]]; then
            printf '%s \\\n' "$line"
            line="        $(printf '%q' "$arg")"
        else
            line+=" $(printf '%q' "$arg")"
        fi
    done
    printf '%s\n    cmake --build build\n    cmake --install build\n' "$line"
    echo "(qtbase is the source folder, build the build folder, PREFIX the install folder.)"
    for file in "${describe_files[@]}"; do
        printf '\n%s:\n\n' "$(basename "$file")"
        sed 's/^/    /' "$file"
    done
    for patch in "${patches[@]}"; do
        printf '\n\n%s\n' "$(basename "$patch")"
        basename "$patch" | sed 's/./=/g'
        echo
        cat "$patch"
    done
}

# Copies the licence texts of the Qt tree $1 into the prefix (licenses/), for the notices.
klevunya_qt_keep_licences() {
    rm -rf "$prefix/licenses.new"
    /usr/bin/python3 "$klevunya_platform/third-party-notices.py" collect-qt "$1" \
        "$prefix/licenses.new"
    rm -rf "$prefix/licenses"
    mv "$prefix/licenses.new" "$prefix/licenses"
}

# A Qt cached before the licence texts were kept gets them from Debian's source package.
klevunya_qt_licences_of_cached() {
    [[ -d "$prefix/licenses" ]] && return 0
    echo "Keeping the licence texts of Qt's source in $prefix/licenses" >&2
    local tree
    tree="$(mktemp -d)"
    "$klevunya_platform/debian-source.sh" qt6-base "$qt_version" "$tree/qtbase" "$sources" >&2
    klevunya_qt_keep_licences "$tree/qtbase"
    rm -rf "$tree"
}
