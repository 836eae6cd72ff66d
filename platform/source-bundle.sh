#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the source of an edition's static Qt into a folder, for a release to publish beside
# that edition's download, as the GPL asks of a program that holds Qt:
#   platform/source-bundle.sh windows|web FOLDER
# writes into FOLDER Debian's source package the Qt is built from, as Debian publishes it
# (qt6-base_<version>.dsc and the two tarballs it names), and qt-build-<edition>.txt: the
# patches applied to it (with their text), the compiler and the configure options. The
# edition's Qt must be built on this machine (the edition's build.sh does that). The game's
# own source is the release's source archive, not part of this.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ $# -ne 2 || ! "$1" =~ ^(windows|web)$ ]]; then
    echo "usage: platform/source-bundle.sh windows|web FOLDER" >&2
    exit 2
fi
edition=$1 out=$2
build_qt="$root/platform/$edition/build-qt.sh"
if ! "$build_qt" --cached >/dev/null; then
    echo "No Qt for the $edition edition is built here; run platform/$edition/build.sh first" >&2
    exit 1
fi

sources="$("$build_qt" --source-files)"
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
dsc="qt6-base_${qt_version#*:}.dsc"
mapfile -t files < <(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 }
    on && NF == 3 { print $3 }' "$sources/$dsc")
mkdir -p "$out"
for file in "$dsc" "${files[@]}"; do
    cp -p "$sources/$file" "$out/$file"
done
"$build_qt" --describe >"$out/qt-build-$edition.txt"
echo "The source of the $edition edition's Qt, in $out:"
for file in "$dsc" "${files[@]}" "qt-build-$edition.txt"; do
    printf '  %-44s %9d bytes\n' "$file" "$(stat -c %s "$out/$file")"
done
