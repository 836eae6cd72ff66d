#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the source of a Debian package at one version and unpacks it, Debian's patches
# applied, into a folder: debian-source.sh PACKAGE VERSION FOLDER.
# It uses an apt configuration of its own, made from the system's deb lines, so the system's
# sources stay as they are; and it unpacks with tar and patch, so it needs no dpkg-dev.
set -euo pipefail
package="$1" version="$2" dest="$3"
[[ -f "$dest/.unpacked" ]] && exit 0

apt_dir="$(mktemp -d)"
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/get"
: >"$apt_dir/sources.list"
# One deb-src line per suite of each Debian stanza in the system's deb822 files.
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    awk 'function flush() {
             if (types ~ /(^| )deb( |$)/ && uris ~ /debian/)
                 for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
                     print "deb-src " u[i] " " s[j] " main"
             types = uris = ""; nu = ns = 0 }
         /^[[:space:]]*$/ { flush(); next }
         /^Types:/ { types = substr($0, 7) }
         /^URIs:/ { uris = substr($0, 6); nu = split(uris, u, " ") }
         /^Suites:/ { ns = split(substr($0, 8), s, " ") }
         END { flush() }' "$file" >>"$apt_dir/sources.list"
done
# Old one-line sources.
if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*debian[^ ]*\) \([^ ]*\) .*/deb-src \2 \3 main/p' \
        /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
if [[ ! -s "$apt_dir/sources.list" ]]; then
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
    echo "deb-src http://deb.debian.org/debian-security bookworm-security main" >>"$apt_dir/sources.list"
fi
apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/none"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "Debug::NoLocking=1"
)
apt-get "${apt_opts[@]}" update
(cd "$apt_dir/get" && apt-get "${apt_opts[@]}" source --download-only "$package=$version")

# A "3.0 (quilt)" source: the upstream tarball, then Debian's folder with its patch series.
rm -rf "$dest" && mkdir -p "$dest"
orig=("$apt_dir"/get/*.orig.tar.*)
tar -xf "${orig[0]}" -C "$dest" --strip-components=1
debian=("$apt_dir"/get/*.debian.tar.*)
tar -xf "${debian[0]}" -C "$dest"
if [[ -f "$dest/debian/patches/series" ]]; then
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$dest/debian/patches/series" |
        while read -r name options; do
            # shellcheck disable=SC2086 # a series line may give patch options after the name
            patch -d "$dest" ${options:--p1} --batch --quiet <"$dest/debian/patches/$name"
        done
fi
touch "$dest/.unpacked"
