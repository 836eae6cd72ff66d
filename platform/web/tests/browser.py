# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page of the browser edition served on 127.0.0.1 and opened in Debian's headless Chromium
through Selenium, for the smoke test and the benchmark; engines.py drives the other engines."""
import contextlib
import functools
import http.server
import pathlib
import shutil
import subprocess
import tempfile
import threading

from engines import chromium_driver, find_chromium, wait_for  # noqa: F401


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(folder):
    """Serves `folder` as static files on a free port of 127.0.0.1; yields the base URL."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(scale=1, width=1000, height=800):
    """A headless Chromium at device pixel ratio `scale`, cut off from the network beyond."""
    profile = tempfile.mkdtemp(prefix="klevunya-chromium-")
    driver = chromium_driver(profile, [f"--force-device-scale-factor={scale}",
                                       f"--window-size={width},{height}"])
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def wait_running(driver, timeout=60):
    """Waits until Qt's loader reports the program running, in a Selenium driver or in a
    browser of engines.open."""
    run = driver.script if hasattr(driver, "script") else driver.execute_script
    wait_for(lambda: run(
        "return window.klevunyaLoader && window.klevunyaLoader.status") == "Running",
        timeout, "the program to run")


def layout(layout_tool):
    """Every control's rectangle and centre from the layout-points tool, run under node."""
    script = f"require({str(pathlib.Path(layout_tool).resolve())!r})({{}})"
    output = subprocess.run(["node", "--no-experimental-fetch", "-e", script], check=True,
                            capture_output=True, text=True, timeout=60).stdout
    rows = {}
    for line in output.splitlines():
        name, *numbers = line.split()
        rows[name] = tuple(int(n) for n in numbers)
    if not rows:
        raise AssertionError(f"no layout rows from {layout_tool}")
    return rows
