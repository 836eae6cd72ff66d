#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Debian's own Qt sources as static libraries for 64-bit Windows, once, with the
# patches of qt-patches/ applied.
# Prints the install prefix. The result is cached outside the source tree,
# under a folder named by the Qt version and a hash of the build options and patches, so
# a later run with the same Qt, options and patches reuses it at once.
# With --cached it builds nothing: it prints the prefix if that Qt is there, else fails.
# --describe and --source-files are for platform/source-bundle.sh (see ../qt-source.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=platform/qt-source.sh
source "$here/../qt-source.sh"

# The host tools (moc, rcc, uic) must be the very version we cross-build.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# Qt's features left out: the tablet events, whose headers Debian's source leaves out, and
# what the game does not need beside Core, Gui, Widgets and Test. OpenGL stays at its default
# (dynamic): without it this Qt's Windows platform plugin fails to compile.
features_off=(tabletevent sql network dbus printsupport concurrent xml testlib_selfcover)
features_off=("${features_off[@]/#/-DFEATURE_}")
# Qt's file names, which its warnings and checks carry, name files of its own source
# (qtbase/...) rather than the build machine's folders; @source@ and @build@ stand for those
# folders until the hash below is taken.
prefix_maps="-ffile-prefix-map=@source@=qtbase -ffile-prefix-map=@build@=qtbase-build"
options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    "${features_off[@]/%/=OFF}"
    # No install prefix compiled in: a program looks for Qt's files (qt.conf, qtlogging.ini,
    # plugins) in its own folder, never in a folder named like the build machine's cache,
    # which on Windows any user could make on the program's drive.
    -DFEATURE_relocatable=ON
    # Every function and datum in a section of its own, so that the game's link keeps only
    # what it uses of the static libraries.
    "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections $prefix_maps"
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections $prefix_maps"
)
patches=("$here"/qt-patches/*.patch)
# Static libraries are tied to the compiler that built them too.
mingw_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || true)"
# The toolchain file counts without its comments.
toolchain="$(grep -v '^[[:space:]]*#' "$here/mingw-toolchain.cmake")"
key="$(printf '%s\n' "$qt_version" "$mingw_version" "${options[@]}" "$toolchain" |
    cat - "${patches[@]}" | sha256sum | cut -c1-12)"
cache="${KLEVUNYA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/klevunya-windows}"
prefix="$cache/qt-${qt_version//[^0-9A-Za-z.]/_}-$key"

# Debian's source package, kept beside the Qt built from it.
sources="$cache/debian-source"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
configure_command() {
    configure=(cmake -S "$1" -B "$2" -G Ninja
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake"
        -DCMAKE_INSTALL_PREFIX="$3"
        -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake"
        "${options[@]}")
}
# shellcheck disable=SC2034 # (read by qt-source.sh)
describe_title="The static Qt of Klevunya's Windows edition (klevunya.exe)"
# shellcheck disable=SC2034
describe_compiler="Compiler: Debian 12's g++-mingw-w64-x86-64-posix $mingw_version; moc, rcc and uic
from Debian's qt6-base-dev $qt_version. @source@ and @build@ in the flags stand for the
source and build folders; mingw-toolchain.cmake follows."
# shellcheck disable=SC2034
describe_files=("$here/mingw-toolchain.cmake")
klevunya_qt_source_option "${1:-}" && exit 0

if [[ -f "$prefix/.complete" ]]; then
    [[ "${1:-}" == "--cached" ]] || klevunya_qt_licences_of_cached
    echo "$prefix"
    exit 0
fi
[[ "${1:-}" == "--cached" ]] && exit 1

work="$cache/work-$key"
mkdir -p "$work"
log="$work/build.log"
echo "Building static Qt $qt_version for Windows into $prefix (log: $log)" >&2

src="$work/src"
"$here/../debian-source.sh" qt6-base "$qt_version" "$src/qtbase" "$sources" >>"$log" 2>&1
# Once: a second run after a failed build finds the patches in already.
if [[ ! -f "$src/qtbase/.patched" ]]; then
    for patch in "${patches[@]}"; do
        patch -d "$src/qtbase" -p1 --forward --batch <"$patch" >>"$log" 2>&1 ||
            { echo "Patch $(basename "$patch") does not apply to Qt $qt_version; see $log" >&2; exit 1; }
    done
    touch "$src/qtbase/.patched"
fi
options=("${options[@]//@source@/$src/qtbase}")
options=("${options[@]//@build@/$work/build}")

rm -rf "$work/build"
configure_command "$src/qtbase" "$work/build" "$prefix"
{
    "${configure[@]}" &&
        cmake --build "$work/build" &&
        cmake --install "$work/build"
} >>"$log" 2>&1 || { echo "Building Qt failed; see $log" >&2; exit 1; }
cp "$here/mingw-toolchain.cmake" "$prefix/"
klevunya_qt_keep_licences "$src/qtbase"
touch "$prefix/.complete"
rm -rf "$work/build"
echo "$prefix"
