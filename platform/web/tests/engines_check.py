#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that engines.py drives each browser engine as it says, on the browser edition's
page: the viewport and pixel ratio, a click that starts a trip, a burst of clicks, keys, a
resize, a finger's tap on a phone's screen, going offline, the console; and that the three
engines draw the game's canvas alike.

Usage: engines_check.py [DIST] [--engine NAME ...] [--shots FOLDER]
"""
import argparse
import pathlib
import sys
import time
import traceback

from PIL import ImageChops

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
import engines  # noqa: E402

GAME = (672, 520)
GO_FISHING = (608, 452)
WORMS = (616, 408, 673, 441)
ORANGE = (0xFF, 0x80, 0x00)
# A point of the worm counter's orange field, clear of its digits.
WORMS_FIELD = (668, 412)


def canvas_rect(b):
    """The game canvas's left, top, width and height in CSS pixels, and the pixel ratio."""
    return b.script("const r = document.getElementById('screen').getBoundingClientRect();"
                    "return [r.left, r.top, r.width, r.height, devicePixelRatio];")


def canvas_image(b, rect=None):
    """The game canvas as the screenshot shows it, in device pixels."""
    left, top, width, height, ratio = rect or canvas_rect(b)
    return b.screenshot().crop(tuple(round(v * ratio) for v in
                                     (left, top, left + width, top + height)))


def to_view(rect, x, y):
    """Viewport coordinates of the game's point (x, y), whatever the canvas's scale."""
    left, top, width, height, _ = rect
    return left + x * width / GAME[0], top + y * height / GAME[1]


def worms(b, rect):
    """The worm counter, cropped at the canvas's own scale."""
    image = canvas_image(b, rect)
    k = image.width / GAME[0]
    return image.crop(tuple(round(v * k) for v in WORMS))


def start(b, url):
    """Opens the page and waits until it runs and shows its first frame; returns the seconds
    to the running program."""
    began = time.monotonic()
    b.get(url)
    browser.wait_for(lambda: b.script("return window.klevunyaLoader && "
                                      "window.klevunyaLoader.status") == "Running",
                     60, f"{b.name}: the program to run")
    running = time.monotonic() - began
    # A viewport narrower than the game leaves its right part, with the trip's button and
    # the worm counter, beyond the edge: scrolled into view as a player would.
    left, _, width, _, _ = canvas_rect(b)
    b.script("scrollBy(Math.max(0, arguments[0]), 0);", left + width + 8 - b.viewport()[0])

    def first_frame():
        image = canvas_image(b)
        k = image.width / GAME[0]
        return image.getpixel((round(WORMS_FIELD[0] * k), round(WORMS_FIELD[1] * k))) == ORANGE
    browser.wait_for(first_frame, 30, f"{b.name}: the first frame")
    return running


def listen(b):
    """Keeps the page's input events from now on in window.seen, caught before Qt sees them."""
    b.script("const fresh = !window.seen; window.seen = []; if (fresh)"
             "for (const type of ['keydown', 'pointerdown', 'mousemove', 'touchstart', 'touchend',"
             "                    'resize'])"
             "  addEventListener(type, (e) => seen.push([type, e.key ?? null,"
             "    e.ctrlKey ?? null, e.clientX ?? null, e.clientY ?? null]), true);")


def seen(b, *types):
    return [e for e in b.script("return window.seen;") if e[0] in types]


def check_click_and_burst(b):
    rect = canvas_rect(b)
    listen(b)
    x, y = to_view(rect, 200, 200)
    b.mouse_move(x, y)
    moves = browser.wait_for(lambda: seen(b, "mousemove"), 5, "a mouse move")
    assert moves[-1][3:] == [round(x), round(y)], moves[-1]
    before = worms(b, rect)
    b.mouse_click(*to_view(rect, *GO_FISHING))
    browser.wait_for(lambda: ImageChops.difference(before, worms(b, rect)).getbbox(), 5,
                     "the worms to count down after the click")
    points = [to_view(rect, 60 + 100 * i, 250) for i in range(5)] * 10
    began = time.monotonic()
    b.mouse_clicks(points)
    took = time.monotonic() - began
    # Qt takes pointer events and cancels their mouse events, so presses are pointerdowns.
    downs = browser.wait_for(lambda: len(seen(b, "pointerdown")) >= 51 and
                             seen(b, "pointerdown"), 5, "the burst's clicks")
    assert len(downs) == 51, f"{len(downs)} presses for 51 clicks"
    return f"50 clicks in {took * 1000:.0f} ms"


def check_keys(b):
    listen(b)
    here = b.script("return location.href;")
    b.keys("Tab", "Enter", "Space", "Escape", "Control+a", "xy")
    wanted = [["Tab", False], ["Enter", False], [" ", False], ["Escape", False],
              ["Control", True], ["a", True], ["x", False], ["y", False]]
    keys = browser.wait_for(lambda: (lambda k: k if len(k) >= len(wanted) else None)(
        [e[1:3] for e in seen(b, "keydown")]), 5, "the keys")
    assert keys == wanted, keys
    assert b.script("return location.href;") == here


def check_resize(b, scale):
    listen(b)
    b.set_viewport(800, 600)
    assert b.viewport() == [800, 600, scale], b.viewport()
    browser.wait_for(lambda: seen(b, "resize"), 5, "a resize event")
    assert b.screenshot().size == (800 * scale, 600 * scale)
    b.set_viewport(1000, 800)
    assert b.viewport() == [1000, 800, scale], b.viewport()


FETCH = ("return fetch(location.origin + '/index.html?' + Math.random(), {cache: 'no-store'})"
         ".then((r) => r.status, (e) => String(e));")


def check_offline(b):
    try:
        b.set_offline(True)
        cut, how = b.set_offline, "offline"
    except engines.NotSupported:
        b.block_network(True)
        cut, how = b.block_network, "network blocked at the proxy"
    try:
        failed = b.script(FETCH)
        assert failed != 200, f"a fetch got {failed} while {how}"
        on_line = b.script("return navigator.onLine;")
        assert on_line is (how != "offline"), f"navigator.onLine is {on_line} while {how}"
    finally:
        cut(False)
    assert b.script(FETCH) == 200
    return how


def check_console(b):
    b.script("console.warn('engines-check: a warning');"
             "setTimeout(() => { throw new Error('engines-check: uncaught'); }, 0);"
             "Promise.reject(new Error('engines-check: rejected'));")

    def ours():
        found = [m for m in b.console() if "engines-check" in m[1]]
        return found if len(found) == 3 else None
    found = browser.wait_for(ours, 5, "our three console messages")
    assert found[0] == ("warning", "engines-check: a warning"), found
    assert all(level == "error" for level, _ in found[1:]), found
    assert any("uncaught" in t for _, t in found) and any("rejected" in t for _, t in found)
    return [m for m in b.console() if "engines-check" not in m[1]]


def check_touch(name, url, display, notes):
    try:
        opened = engines.open(name, 390, 844, 2, touch=True, display=display)
        b = opened.__enter__()
    except engines.NotSupported as error:
        notes.append(f"touch: not supported ({error})")
        return
    try:
        start(b, url)
        assert b.viewport() == [390, 844, 2], b.viewport()
        touch = b.script("return [navigator.maxTouchPoints, 'ontouchstart' in window];")
        assert touch[0] > 0 and touch[1], touch
        rect = canvas_rect(b)
        listen(b)
        before = worms(b, rect)
        b.tap(*to_view(rect, *GO_FISHING))
        browser.wait_for(lambda: len(seen(b, "touchstart", "touchend")) == 2, 5,
                         "touchstart and touchend")
        browser.wait_for(lambda: ImageChops.difference(before, worms(b, rect)).getbbox(), 5,
                         "the worms to count down after the tap")
        notes.append(f"touch: tap at 390×844 starts a trip (canvas {rect[2]:.0f}×{rect[3]:.0f})")
    finally:
        opened.__exit__(None, None, None)


def check_engine(name, url, display, shots):
    """Every check of one engine; returns its notes and its canvas at scale 1 and 2."""
    notes, canvases = [], {}
    for scale in (1, 2):
        began = time.monotonic()
        with engines.open(name, 1000, 800, scale, display=display) as b:
            opened = time.monotonic() - began
            running = start(b, url)
            assert b.viewport() == [1000, 800, scale], b.viewport()
            rect = canvas_rect(b)
            assert rect[2:4] == list(GAME), rect
            time.sleep(0.5)
            canvases[scale] = canvas_image(b, rect)
            assert canvases[scale].size == (GAME[0] * scale, GAME[1] * scale)
            if shots:
                b.screenshot().save(shots / f"{name}@{scale}x.png")
            notes.append(f"scale {scale}: browser up in {opened:.1f} s, page running "
                         f"{running:.1f} s later")
            if scale == 1:
                check_keys(b)
                notes.append("keys: Tab Enter Space Escape Control+a and text")
                notes.append(check_click_and_burst(b))
                check_resize(b, scale)
                notes.append(f"console of the page itself: {check_console(b)}")
                notes.append(check_offline(b))
            else:
                check_resize(b, scale)
    check_touch(name, url, display, notes)
    return notes, canvases


def compare(canvases, scale):
    names = [n for n in canvases if scale in canvases[n]]
    lines = []
    for other in names[1:]:
        a, b = canvases[names[0]][scale], canvases[other][scale]
        box = ImageChops.difference(a, b).getbbox()
        if box is None:
            lines.append(f"scale {scale}: {other} draws the canvas as {names[0]} does")
        else:
            count = sum(1 for p in ImageChops.difference(a, b).convert("L").getdata() if p)
            lines.append(f"scale {scale}: {other} differs from {names[0]} in {count} pixels "
                         f"within {box}")
    return lines


def main():
    parser = argparse.ArgumentParser()
    root = pathlib.Path(__file__).resolve().parents[3]
    parser.add_argument("dist", type=pathlib.Path, nargs="?",
                        default=root / "build-web" / "dist" / "web")
    parser.add_argument("--engine", action="append", choices=engines.NAMES)
    parser.add_argument("--shots", type=pathlib.Path)
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    failed, canvases = [], {}
    with browser.serve(args.dist) as url, engines.xvfb() as display:
        for name in args.engine or engines.NAMES:
            try:
                notes, canvases[name] = check_engine(name, url, display, args.shots)
                print(f"ok: {name}")
                for note in notes:
                    print(f"  {note}")
            except Exception:
                failed.append(name)
                print(f"FAILED: {name}")
                traceback.print_exc()
    lines = compare(canvases, 1) + compare(canvases, 2)
    for line in lines:
        print(line)
    identical = all("draws the canvas as" in line for line in lines if line.startswith("scale 1"))
    print(f"{len(canvases)} passed, {len(failed)} failed")
    if failed or not identical:
        sys.exit(1)


if __name__ == "__main__":
    main()
