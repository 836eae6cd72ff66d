# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the build scripts. klevunya_source_date_epoch ROOT exports SOURCE_DATE_EPOCH, the
# time that every tool writing a date into a download (rcc, the zip) is to write, so that two
# builds of one commit are the same to the byte: the caller's value, or else the time of the
# commit checked out in ROOT. Outside a git checkout it stays unset, and the tools take the
# clock's time.
klevunya_source_date_epoch() {
    if [[ -z "${SOURCE_DATE_EPOCH:-}" && -e "$1/.git" ]]; then
        SOURCE_DATE_EPOCH="$(git -C "$1" log -1 --format=%ct 2>/dev/null || true)"
    fi
    if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
        export SOURCE_DATE_EPOCH
    else
        unset SOURCE_DATE_EPOCH
    fi
}
