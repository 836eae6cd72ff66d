#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the licence texts of a Qt base source tree into a folder: Qt's own licences, and
one file naming every third-party part of Qt with its copyright and licence text, from the
qt_attribution.json files beside those parts.

Usage: qt-notices.py QTBASE_SOURCE OUTPUT_FOLDER
"""
import json
import pathlib
import shutil
import sys

# The licences Qt's base module is offered under, of which the browser edition's copy follows
# the GPL 3 (its browser plugin is under the GPL 3 only).
QT_LICENCES = ["LGPL-3.0-only", "GPL-2.0-only", "GPL-3.0-only", "Qt-GPL-exception-1.0"]


def entries(source):
    for path in sorted(source.glob("src/**/qt_attribution.json")):
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield path.parent, entry


def main():
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for licence in QT_LICENCES:
        shutil.copy(source / "LICENSES" / f"{licence}.txt", out / f"qt-{licence}.txt")
    parts = []
    for folder, entry in entries(source):
        texts = []
        for name in (entry.get("LicenseFile") or "").split(","):
            name = name.strip()
            if name and (folder / name).is_file():
                texts.append((folder / name).read_text(encoding="utf-8", errors="replace"))
        copyright_ = entry.get("Copyright", "")
        if isinstance(copyright_, list):
            copyright_ = "\n".join(copyright_)
        parts.append("\n".join([
            "=" * 78,
            f"{entry.get('Name', folder.name)} {entry.get('Version', '')}".rstrip(),
            f"Part of Qt at {folder.relative_to(source)}; licence: {entry.get('License', '')}"
            f" ({entry.get('LicenseId', '')})",
            "",
            copyright_.strip(),
            "",
            *[text.strip() + "\n" for text in texts],
        ]))
    header = ("Third-party parts of Qt's base module, as Qt lists them. The program holds those "
              "of them that it uses.\n\n")
    (out / "qt-third-party.txt").write_text(header + "\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
