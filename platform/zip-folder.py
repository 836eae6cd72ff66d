#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs a folder into a zip that depends on nothing but the files' contents and names.

Usage: zip-folder.py ZIP FOLDER SECONDS

FOLDER is relative to the current folder, where the paths in the zip start. The entries go in
sorted order, each dated SECONDS after 1970 in UTC (a zip's dates carry no time zone, so the
builder's must not show), with no owner, and the mode of a program or of a plain file only:
neither the order the file system lists them in, nor the clock, nor the builder's account or
umask reaches the zip.
"""

import os
import sys
import time
import zipfile


def main() -> None:
    zip_path, folder, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    # A zip's dates start in 1980.
    date = time.gmtime(max(seconds, 315532800))[:6]
    entries = [folder]
    for parent, folders, files in os.walk(folder):
        entries += [os.path.join(parent, name) for name in folders + files]
    with zipfile.ZipFile(zip_path, "w") as archive:
        for path in sorted(entries):
            if os.path.isdir(path):
                info = zipfile.ZipInfo(path + "/", date)
                # The Unix mode, and the MS-DOS attribute that makes it a folder on Windows.
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
                continue
            info = zipfile.ZipInfo(path, date)
            mode = 0o755 if os.stat(path).st_mode & 0o100 else 0o644
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read())


if __name__ == "__main__":
    main()
