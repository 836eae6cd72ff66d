#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition against the floor's page, built the same way, in headless Chromium
served from 127.0.0.1: load to the first frame, and the CPU of all of Chromium's processes for
10 s idle and for 10 s from a click where Command1 lies. Runs alternate between the two pages,
in pairs; it prints each run and the medians.

Usage: bench/web.py BUILD_WEB [--pairs N] [--seconds S]
"""
import argparse
import os
import pathlib
import statistics
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "platform" / "web" / "tests"))
import browser  # noqa: E402

# Notes when Qt first draws, and the frame that shows it.
FIRST_FRAME_HOOK = """
(() => {
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = type.prototype[name];
      type.prototype[name] = function () {
        if (window.klevunyaFirstDraw === undefined) {
          window.klevunyaFirstDraw = performance.now();
          requestAnimationFrame(() => { window.klevunyaFirstFrame = performance.now(); });
        }
        return draw.apply(this, arguments);
      };
    }
  }
})();
"""
TICKS = os.sysconf("SC_CLK_TCK")


def descendants(root):
    """`root` and every process below it."""
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
            except OSError:
                continue
            children.setdefault(int(fields[1]), []).append(int(entry.name))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def cpu_seconds(root):
    total = 0
    for pid in descendants(root):
        try:
            fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total / TICKS


def run(page_dir, seconds, layout):
    with browser.serve(page_dir) as url, browser.chromium() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": FIRST_FRAME_HOOK})
        driver.get(url)
        first = browser.wait_for(lambda: driver.execute_script(
            "return window.klevunyaFirstFrame;"), 60, "the first frame")
        browser.wait_running(driver)
        root = driver.service.process.pid
        time.sleep(2)
        start = cpu_seconds(root)
        time.sleep(seconds)
        idle = cpu_seconds(root) - start
        page = driver.find_element("id", "screen")
        rect = driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.width, r.height];", page)
        from selenium.webdriver.common.action_chains import ActionChains
        x, y = layout["Command1"][4], layout["Command1"][5]
        ActionChains(driver).move_to_element_with_offset(
            page, int(x - rect[0] / 2), int(y - rect[1] / 2)).click().perform()
        start = cpu_seconds(root)
        time.sleep(seconds)
        trip = cpu_seconds(root) - start
    return first / 1000, idle / seconds, trip / seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--pairs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    pages = {"game": args.build / "dist" / "web", "floor": args.build / "web" / "bench_floor"}
    layout = browser.layout(args.build / "tools" / "layout" / "klevunya_layout_points.js")
    results = {"game": [], "floor": []}
    for pair in range(args.pairs):
        order = ["game", "floor"] if pair % 2 == 0 else ["floor", "game"]
        for name in order:
            figures = run(pages[name], args.seconds, layout)
            results[name].append(figures)
            print(f"pair {pair + 1} {name}: first frame {figures[0]:.3f} s, "
                  f"CPU idle {figures[1]:.3f} s/s, on a trip {figures[2]:.3f} s/s", flush=True)
    print("median of", args.pairs, "runs each:")
    for index, label in enumerate(["load to first frame (s)", "CPU idle (s per s)",
                                   "CPU on a trip (s per s)"]):
        game = statistics.median(r[index] for r in results["game"])
        floor = statistics.median(r[index] for r in results["floor"])
        print(f"  {label:28} game {game:.3f}  floor {floor:.3f}  ratio {game / floor:.2f}")


if __name__ == "__main__":
    main()
