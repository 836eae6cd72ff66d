#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Debian's own Qt sources as static libraries for the browser (WebAssembly, with
# Debian's emscripten), once. Prints the install prefix. The result is cached outside the
# source tree, under a folder named by the Qt version and a hash of everything that goes into
# it (emscripten's version, the options, the patches of qt-patches/), so that a later run
# reuses it at once.
# With --cached it builds nothing: it prints the prefix if that Qt is there, else fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=platform/web/emsdk.sh
source "$here/emsdk.sh"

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

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi
[[ "${1:-}" == "--cached" ]] && exit 1

work="$cache/work-$key"
mkdir -p "$work"
log="$work/build.log"
echo "Building static Qt $qt_version for the browser into $prefix (log: $log)" >&2

src="$work/src"
"$here/../debian-source.sh" qt6-base "$qt_version" "$src" >>"$log" 2>&1 ||
    { echo "Fetching Debian's qt6-base $qt_version failed; see $log" >&2; exit 1; }
for patch in "${patches[@]}"; do
    patch -d "$src" -p1 --forward --batch <"$patch" >>"$log" 2>&1 ||
        { echo "Patch $(basename "$patch") does not apply to Qt $qt_version; see $log" >&2; exit 1; }
done

emsdk="$(klevunya_emsdk "$cache")"
export EMSDK="$emsdk"
rm -rf "$work/build"
cmake -S "$src" -B "$work/build" -G Ninja \
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$(dirname "$(ls -d /usr/lib/*/cmake/Qt6HostInfo | head -n 1)")" \
    "${options[@]}" >>"$log" 2>&1 ||
    { echo "Configuring Qt failed; see $log" >&2; exit 1; }
cmake --build "$work/build" >>"$log" 2>&1 || { echo "Building Qt failed; see $log" >&2; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1
# The licence texts of Qt and of its third-party parts, which ship beside the program.
/usr/bin/python3 "$here/qt-notices.py" "$src" "$prefix/notices" >>"$log" 2>&1
touch "$prefix/.complete"
rm -rf "$work/build" "$src"
echo "$prefix"
