#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Debian's own Qt sources as static libraries for the browser (WebAssembly, with
# Debian's emscripten), once. Prints the install prefix. The result is cached outside the
# source tree, under a folder named by the Qt version and a hash of everything that goes into
# it (emscripten's version, the options, the patches of qt-patches/), so that a later run
# reuses it at once.
# With --cached it builds nothing: it prints the prefix if that Qt is there, else fails.
# --describe and --source-files are for platform/source-bundle.sh (see ../qt-source.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=platform/web/emsdk.sh
source "$here/emsdk.sh"
# shellcheck source=platform/qt-source.sh
source "$here/../qt-source.sh"

# The host tools (moc, rcc, uic) must be the very version we build.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)"
if [[ -z "$qt_version" || -z "$emscripten_version" ]]; then
    [[ "${1:-}" == "--cached" ]] && exit 1
    echo "build-qt.sh needs Debian's qt6-base-dev and emscripten (platform/web/build.sh installs them)" >&2
    exit 1
fi
# Qt's features left out: the tablet events, whose headers Debian's source leaves out, what
# the game does not use beside Core, Gui and Widgets, and the image formats and document
# writers that nothing of it reaches (XPM stays: Widgets' drag and drop needs it). OpenGL cannot go: the browser's backing store and
# compositor draw with WebGL. (Leaving out more of Widgets, the item views or the dialogs, does
# not compile in this Qt.) Every part of Qt is optimised for size.
features_off=(tabletevent sql network dbus printsupport concurrent xml testlib
    imageformat_bmp imageformat_ppm imageformat_xbm textodfwriter
    textmarkdownreader textmarkdownwriter pdf movie)
features_off=("${features_off[@]/#/-DFEATURE_}")
options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_optimize_size=ON
    "${features_off[@]/%/=OFF}"
)
patches=("$here"/qt-patches/*.patch)
key="$(printf '%s\n' "$qt_version" "$emscripten_version" "${options[@]}" |
    cat - "${patches[@]}" | sha256sum | cut -c1-12)"
cache="${KLEVUNYA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/klevunya-web}"
prefix="$cache/qt-${qt_version//[^0-9A-Za-z.]/_}-$key"

# Debian's source package, kept beside the Qt built from it.
sources="$cache/debian-source"
configure_command() {
    local host_info=(/usr/lib/*/cmake/Qt6HostInfo)
    configure=(cmake -S "$1" -B "$2" -G Ninja
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
        -DCMAKE_INSTALL_PREFIX="$3"
        -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR="$(dirname "${host_info[0]}")"
        "${options[@]}")
}
# shellcheck disable=SC2034 # (read by qt-source.sh)
describe_title="The static Qt of Klevunya's browser edition (klevunya.wasm)"
# shellcheck disable=SC2034
describe_compiler="Compiler: Debian 12's emscripten $emscripten_version, seen by Qt's CMake code as an SDK
folder (EMSDK, made by platform/web/emsdk.sh); moc, rcc and uic from Debian's
qt6-base-dev $qt_version."
# shellcheck disable=SC2034
describe_files=()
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
echo "Building static Qt $qt_version for the browser into $prefix (log: $log)" >&2

src="$work/src"
"$here/../debian-source.sh" qt6-base "$qt_version" "$src" "$sources" >>"$log" 2>&1 ||
    { echo "Fetching Debian's qt6-base $qt_version failed; see $log" >&2; exit 1; }
for patch in "${patches[@]}"; do
    patch -d "$src" -p1 --forward --batch <"$patch" >>"$log" 2>&1 ||
        { echo "Patch $(basename "$patch") does not apply to Qt $qt_version; see $log" >&2; exit 1; }
done

emsdk="$(klevunya_emsdk "$cache")"
export EMSDK="$emsdk"
rm -rf "$work/build"
configure_command "$src" "$work/build" "$prefix"
"${configure[@]}" >>"$log" 2>&1 ||
    { echo "Configuring Qt failed; see $log" >&2; exit 1; }
cmake --build "$work/build" >>"$log" 2>&1 || { echo "Building Qt failed; see $log" >&2; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1
klevunya_qt_keep_licences "$src"
touch "$prefix/.complete"
rm -rf "$work/build" "$src"
echo "$prefix"
