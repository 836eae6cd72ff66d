#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the source of a Debian package at one version and unpacks it, Debian's patches
# applied, into a folder:
#   debian-source.sh PACKAGE VERSION FOLDER [FILES]
# FILES, if given, keeps the source package's own files (the .dsc and the tarballs it
# lists): those there are used when they match the .dsc's checksums, and fetched there
# otherwise, so that the very source a build was made from can ship beside it later.
#   debian-source.sh --fetch PACKAGE VERSION FILES
# only makes sure FILES holds them.
# It uses an apt configuration of its own, made from the system's deb lines, so the system's
# sources stay as they are; and it unpacks with tar and patch, so it needs no dpkg-dev.
set -euo pipefail
fetch_only=
if [[ "$1" == --fetch ]]; then
    fetch_only=1
    shift
    package="$1" version="$2" dest="" files="$3"
else
    package="$1" version="$2" dest="$3" files="${4:-}"
    [[ -f "$dest/.unpacked" ]] && exit 0
fi
dsc_name="${package}_${version#*:}.dsc"

# The files a .dsc lists, each with its SHA-256 as sha256sum reads them.
listed() {
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 }
         on && NF == 3 { print $1 "  " $3 }' "$1"
}
# Whether a folder holds the .dsc and every file it lists, with the checksums it gives.
complete() {
    local folder=$1 sums
    [[ -f "$folder/$dsc_name" ]] || return 1
    sums=$(listed "$folder/$dsc_name")
    [[ -n "$sums" ]] && (cd "$folder" && sha256sum --quiet --strict -c - <<<"$sums") >/dev/null 2>&1
}

temporary=()
trap 'rm -rf "${temporary[@]}"' EXIT
if [[ -z "$files" ]]; then
    files="$(mktemp -d)"
    temporary+=("$files")
fi
if ! complete "$files"; then
    apt_dir="$(mktemp -d)"
    temporary+=("$apt_dir")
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
    # Into FILES only once all is there: a fetch cut short leaves nothing half-written.
    complete "$apt_dir/get" || { echo "The fetched source of $package $version does not match its .dsc" >&2; exit 1; }
    mkdir -p "$files"
    for file in "$apt_dir"/get/*; do
        mv -f "$file" "$files/"
    done
fi
[[ -n "$fetch_only" ]] && exit 0

# A "3.0 (quilt)" source: the upstream tarball, then Debian's folder with its patch series.
rm -rf "$dest" && mkdir -p "$dest"
orig=$(listed "$files/$dsc_name" | awk '$2 ~ /\.orig\.tar\./ { print $2; exit }')
debian=$(listed "$files/$dsc_name" | awk '$2 ~ /\.debian\.tar\./ { print $2; exit }')
tar -xf "$files/$orig" -C "$dest" --strip-components=1
tar -xf "$files/$debian" -C "$dest"
if [[ -f "$dest/debian/patches/series" ]]; then
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$dest/debian/patches/series" |
        while read -r name options; do
            # shellcheck disable=SC2086 # a series line may give patch options after the name
            patch -d "$dest" ${options:--p1} --batch --quiet <"$dest/debian/patches/$name"
        done
fi
touch "$dest/.unpacked"
