#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every download of the current version into dist/<version>/: the Debian package, the
# source tarball, and, when their Qt is cached on this machine, the Windows program, zip and
# installer and the browser bundle, each edition with the source of the Qt it holds; then
# SHA256SUMS over them all. Every file depends only on the commit: times come from the
# commit's (SOURCE_DATE_EPOCH), so the same commit gives the same bytes in any folder.
# Usage: tools/release.sh [--out DIR] [--editions "deb source windows web"]
#   --out       where the downloads go instead of dist/<version>
#   --editions  which to make; by default all, skipping with a note those whose Qt is not
#               cached (KLEVUNYA_WINDOWS=1 or KLEVUNYA_WEB=1 builds that Qt first)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

out=""
editions="deb source windows web"
while [[ $# -gt 0 ]]; do
    case "$1" in
        --out) out="$2"; shift 2 ;;
        --editions) editions="$2"; shift 2 ;;
        *) echo "tools/release.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
wants() { [[ " $editions " == *" $1 "* ]]; }
fail() { echo "tools/release.sh: $*" >&2; exit 1; }

# A download must be what the commit holds, so nothing may be changed or left untracked.
[[ -z "$(git status --porcelain)" ]] ||
    fail "the working tree has changes; commit or stash them first (git status)"
commit="$(git rev-parse HEAD)"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
# Files go into the packages with the modes the install rules give under a plain umask; the
# builds themselves depend on neither the time zone nor the locale.
umask 022

tools/setup.sh tools/debian-packages-play.txt tools/debian-packages.txt

# The Linux build, from which the version is read: the project's one version number.
build="$root/build-release"
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKLEVUNYA_BENCH=OFF >/dev/null
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
out="${out:-$root/dist/$version}"
rm -rf "$out"
mkdir -p "$out"
tag="$(git tag --points-at HEAD | grep -x "v$version" || true)"
echo "Making Klevunya $version from ${tag:-commit} $commit into $out"
[[ -n "$tag" ]] || echo "  (HEAD is not tagged v$version: the downloads name the commit)"

made=()
skipped=()
started=$SECONDS
note_time() { made+=("$1 ($((SECONDS - started)) s)"); started=$SECONDS; }

if wants source; then
    # git archive sets every entry's time to the commit's, in the tree's order; gzip -n keeps
    # out the name and time of the compressed file.
    git archive --format=tar --prefix="klevunya-$version/" "$commit" |
        gzip -9 -n >"$out/klevunya-$version.tar.gz"
    note_time "source tarball"
fi

if wants deb; then
    cmake --build "$build"
    (cd "$build" && cpack -G DEB >/dev/null)
    cp "$build"/klevunya_"$version"_*.deb "$out/"
    note_time "Debian package"
fi

if wants windows; then
    if [[ "${KLEVUNYA_WINDOWS:-}" == 1 ]] || platform/windows/build-qt.sh --cached >/dev/null 2>&1; then
        windows="$root/build-release-windows"
        rm -rf "$windows"
        KLEVUNYA_WINDOWS_BUILD="$windows" platform/windows/build.sh >/dev/null
        cp "$windows/dist/klevunya.exe" "$out/klevunya-$version.exe"
        cp "$windows/dist/klevunya.debug" "$out/klevunya-$version.debug"
        cp "$windows/dist/klevunya-$version-windows-x64.zip" "$windows/dist/klevunya-$version-setup.exe" "$out/"
        platform/source-bundle.sh windows "$out" >/dev/null
        note_time "Windows edition"
    else
        skipped+=("Windows edition: no static Qt for Windows is cached (platform/windows/build-qt.sh)")
    fi
fi

if wants web; then
    if [[ "${KLEVUNYA_WEB:-}" == 1 ]] || platform/web/build-qt.sh --cached >/dev/null 2>&1; then
        web="$root/build-release-web"
        rm -rf "$web"
        KLEVUNYA_WEB_BUILD="$web" platform/web/build.sh >/dev/null
        # One file for the folder, packed as the Windows zip is.
        stage="$web/release-zip"
        mkdir -p "$stage"
        cp -r "$web/dist/web" "$stage/klevunya-$version-web"
        (cd "$stage" && /usr/bin/python3 "$root/platform/zip-folder.py" \
            "$out/klevunya-$version-web.zip" "klevunya-$version-web" "$SOURCE_DATE_EPOCH")
        platform/source-bundle.sh web "$out" >/dev/null
        note_time "browser edition"
    else
        skipped+=("browser edition: no Qt for WebAssembly is cached (platform/web/build-qt.sh)")
    fi
fi

(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort |
    xargs -r sha256sum >SHA256SUMS)

/usr/bin/python3 tools/check-release.py "$out" "$version" >/dev/null

echo "Made:"
printf '  %s\n' "${made[@]}"
for s in "${skipped[@]}"; do echo "Skipped $s"; done
echo "Downloads and their checksums, in $out:"
sed 's/^/  /' "$out/SHA256SUMS"
