#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows the browser edition's page in each engine at a phone's, a small window's and a large
screen's size, and reports the game's shown size and scale, with a screenshot of each, for a
review by eye.

Usage: page_sizes.py DIST OUT_DIR   (writes OUT_DIR/web-ENGINE-WxH.png)
"""
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
import engines  # noqa: E402

SIZES = [(360, 640, 2), (800, 470, 1), (1920, 1080, 1)]


def main():
    dist, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    print("| engine | page, CSS px × ratio | game shown, CSS px | scale | canvas pixels |")
    print("|---|---|---|---|---|")
    with engines.xvfb() as display, browser.serve(dist) as url:
        for name in engines.NAMES:
            for width, height, ratio in SIZES:
                with engines.open(name, width, height, ratio, display=display) as page:
                    page.get(url)
                    browser.wait_for(lambda: page.script(
                        "return window.klevunyaLoader.status;") == "Running", 60, "the game")
                    time.sleep(1.5)  # past the first frames
                    shown = page.script(
                        "const c = document.getElementById('screen');"
                        "const r = c.getBoundingClientRect();"
                        "return [r.width, r.height, window.klevunyaLoader.scale, c.width,"
                        " c.height];")
                    page.screenshot().save(out / f"web-{name}-{width}x{height}.png")
                    print(f"| {name} {page.version} | {width} × {height} × {ratio} | "
                          f"{shown[0]:g} × {shown[1]:g} | {shown[2]:g} | "
                          f"{shown[3]} × {shown[4]} |", flush=True)


if __name__ == "__main__":
    main()
