#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the opening frames that play.py kept from each engine: every engine must draw the
game's canvas pixel for pixel as every other, at 1x and at 2x.

Usage: same_frames.py SHOTS ENGINE...
"""
import pathlib
import sys

from PIL import Image, ImageChops


def main():
    shots, names = pathlib.Path(sys.argv[1]), sys.argv[2:]
    if len(names) < 2:
        raise SystemExit("usage: same_frames.py SHOTS ENGINE ENGINE...")
    failed = False
    for frame in ("opening@1x", "opening@2x"):
        images = {name: Image.open(shots / f"{name}-{frame}.png").convert("RGB") for name in names}
        first, reference = names[0], images[names[0]]
        for name in names[1:]:
            image = images[name]
            box = ImageChops.difference(image, reference).getbbox() \
                if image.size == reference.size else "a different size"
            if box:
                print(f"{frame}: {name} differs from {first} within {box}")
                failed = True
            else:
                print(f"ok: {frame}: {name} draws it as {first} does, {image.size[0]}×{image.size[1]}")
    if failed:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
