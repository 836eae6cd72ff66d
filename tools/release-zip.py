#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs a folder into a zip that depends only on the files' names and bytes: entries sorted,
every one dated at SOURCE_DATE_EPOCH (or 1980-01-01 without it), with fixed permissions and no
extra fields, under one top folder.

Usage: release-zip.py FOLDER TOP_NAME ZIP
"""
import os
import pathlib
import sys
import time
import zipfile


def main():
    folder, top, target = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # Zip dates are local broken-down times from 1980 on, at two-second steps.
    date = time.gmtime(max(epoch, 315532800))[:6]
    files = sorted(p for p in folder.rglob("*") if p.is_file())
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in files:
            entry = zipfile.ZipInfo(f"{top}/{path.relative_to(folder).as_posix()}", date)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()
