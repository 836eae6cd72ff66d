#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editions named on the command line twice from the commit checked out here, in two
# fresh clones at paths of different lengths, the second clone made and built at least two
# seconds after the first build, in another time zone and with another umask, and compares
# every download byte for byte. Each file that differs is named and shown with diffoscope;
# then it exits with 1.
# The static Qt builds cached in ~/.cache are shared by both builds; only committed changes are
# built. SOURCE_DATE_EPOCH is cleared, so that the build scripts take the commit's time as they
# do for anyone who builds the commit.
# Usage: tools/check-reproducible.sh [--release] [--windows] [--web] [--keep]
#   --release  every download of tools/release.sh: the Debian package, the source tarball,
#              the Windows and browser editions whose Qt is cached, the Qt sources and
#              SHA256SUMS
#   --windows, --web  that edition's build.sh alone, with its build folder's files
#   --keep     leaves both clones and their build folders in the temporary folder
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(git -C "$here" rev-parse --show-toplevel)"

editions=()
keep=0
for arg in "$@"; do
    case "$arg" in
        --release) editions+=(release) ;;
        --windows) editions+=(windows) ;;
        --web) editions+=(web) ;;
        --keep) keep=1 ;;
        *) echo "Usage: $0 [--release] [--windows] [--web] [--keep]" >&2; exit 2 ;;
    esac
done
[[ ${#editions[@]} -gt 0 ]] || { echo "Usage: $0 [--release] [--windows] [--web] [--keep]" >&2; exit 2; }

"$here/setup.sh" --keep-installed "$here/debian-packages-reproducible.txt"

commit="$(git -C "$repo" rev-parse HEAD)"
if [[ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]]; then
    echo "Note: $repo has uncommitted changes; they are not part of the builds compared." >&2
fi
unset SOURCE_DATE_EPOCH KLEVUNYA_WINDOWS_BUILD KLEVUNYA_WEB_BUILD

work="$(mktemp -d "${TMPDIR:-/tmp}/klevunya-reproducible.XXXXXX")"
# Two paths of different lengths, so that a folder name anywhere in a download shows up as a
# difference (of a byte, or of everything after it).
clones=("$work/1/klevunya" "$work/second-clone/klevunya")
# The build logs and diffoscope's reports outlive the clones, for reading after a failure.
reports="$work/reports"
mkdir -p "$reports"
passed=0
cleanup() {
    [[ $keep -eq 1 ]] && return 0
    if [[ $passed -eq 1 ]]; then
        rm -rf "$work"
    else
        rm -rf "$work/1" "$work/second-clone"
    fi
}
trap cleanup EXIT

clone() {
    local dir=$1
    mkdir -p "$(dirname "$dir")"
    git clone --quiet --no-checkout "$repo" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
}

# Each edition's build and downloads: build_EDITION CLONE LOG builds it in CLONE, and
# downloads_EDITION CLONE lists the files it ships, relative to CLONE.
build_release() { (cd "$1" && tools/release.sh --out "$1/dist/release") >"$2" 2>&1; }
downloads_release() { (cd "$1" && find dist/release -type f); }
build_windows() { (cd "$1" && platform/windows/build.sh) >"$2" 2>&1; }
downloads_windows() { (cd "$1" && find dist -maxdepth 1 -type f); }
build_web() { (cd "$1" && platform/web/build.sh) >"$2" 2>&1; }
downloads_web() { (cd "$1" && find dist/web -type f); }

# Runs build_EDITION in CLONE, with its log in the reports and its time on the terminal.
build_edition() {
    local edition=$1 clone=$2 run=$3 start
    local log="$reports/build-$edition-$run.log"
    start=$(date +%s)
    echo "Building the $edition edition in $clone"
    if ! "build_$edition" "$clone" "$log"; then
        echo "FAIL: the $edition build in $clone failed (the clones stay in $work);" \
            "the end of $log:" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
    echo "  built in $(($(date +%s) - start)) s"
}

# Compares the downloads of EDITION in the clones FIRST and SECOND file by file; prints both
# checksums of each and returns 1 if any file differs or is in one build only.
compare_downloads() {
    local edition=$1 first=$2 second=$3 status=0 file
    local -a files
    mapfile -t files < <({ "downloads_$edition" "$first" && "downloads_$edition" "$second"; } |
        LC_ALL=C sort -u)
    if [[ ${#files[@]} -eq 0 ]]; then
        echo "FAIL: the $edition edition shipped no files" >&2
        return 1
    fi
    echo "The $edition edition's downloads (sha256 of the first build, then of the second):"
    for file in "${files[@]}"; do
        local sums=()
        for clone in "$first" "$second"; do
            if [[ -f "$clone/$file" ]]; then
                sums+=("$(sha256sum "$clone/$file" | cut -c1-64)")
            else
                sums+=("(missing)")
            fi
        done
        if [[ "${sums[0]}" == "${sums[1]}" ]]; then
            printf '  same     %-48s %s\n' "$file" "${sums[0]}"
            continue
        fi
        status=1
        printf '  DIFFERS  %-48s %s\n  %-57s %s\n' "$file" "${sums[0]}" "" "${sums[1]}"
        if [[ -f "$first/$file" && -f "$second/$file" ]]; then
            local report="$reports/${file//\//_}.diffoscope.txt"
            # Without disassembly, which takes objdump tens of minutes on the debug file and
            # shows a moved address as thousands of changed lines; the first 4 MB, as a
            # difference in compressed data shows as a hex dump of the whole rest of the file.
            # Exit code 1 means "they differ", which is known already.
            diffoscope --no-progress --exclude-command=--disassemble --text - \
                "$first/$file" "$second/$file" 2>&1 | head -c 4000000 >"$report" || true
            echo "  diffoscope's report ($report), its start:"
            head -n 60 "$report" | sed 's/^/    /'
        fi
    done
    return $status
}

for run in 0 1; do
    if ! (
        # The second clone is made and built 14 hours east of UTC and with files writable by
        # the group, which must not show in the downloads either.
        if [[ $run -eq 1 ]]; then
            umask 0002
            export TZ=EAST-14
        fi
        clone "${clones[$run]}"
        for edition in "${editions[@]}"; do
            build_edition "$edition" "${clones[$run]}" "$run" || exit 1
        done
    ); then
        keep=1
        exit 1
    fi
    # Time stamps taken from the clock would differ by at least this.
    if [[ $run -eq 0 ]]; then sleep 2; fi
done

status=0
for edition in "${editions[@]}"; do
    compare_downloads "$edition" "${clones[0]}" "${clones[1]}" || status=1
done
if [[ $status -ne 0 ]]; then
    echo "FAIL: two builds of $commit differ; reports and logs in $reports" >&2
    exit 1
fi
passed=1
echo "PASS: two builds of $commit at different paths and times are the same to the byte" \
    "(${editions[*]})"
