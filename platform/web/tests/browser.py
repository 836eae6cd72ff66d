# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page of the browser edition served on 127.0.0.1 and opened in Debian's headless Chromium
through Selenium, for the smoke test and the benchmark."""
import contextlib
import functools
import http.server
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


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


def find_chromium():
    """Chromium from the KLEVUNYA_CHROMIUM setting, else the first on PATH."""
    for candidate in (os.environ.get("KLEVUNYA_CHROMIUM"), shutil.which("chromium")):
        if candidate:
            return candidate
    raise SystemExit("No chromium found: install Debian's chromium, or set KLEVUNYA_CHROMIUM")


@contextlib.contextmanager
def chromium(scale=1, width=1000, height=800):
    """A headless Chromium at device pixel ratio `scale`, cut off from the network beyond."""
    profile = tempfile.mkdtemp(prefix="klevunya-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = find_chromium()
    for flag in ("--headless=new", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic",
                 "--disable-default-apps", "--disable-extensions", "--mute-audio",
                 # WebGL, which Qt draws with, on the CPU.
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 f"--force-device-scale-factor={scale}", f"--window-size={width},{height}",
                 f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium refuses to start as root with its sandbox; players are not root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = os.environ.get("KLEVUNYA_CHROMEDRIVER") or shutil.which("chromedriver")
    service = Service(executable_path=driver_path) if driver_path else Service()
    driver = webdriver.Chrome(options=options, service=service)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def wait_for(condition, timeout, what):
    """Polls `condition` until it is true or `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


def wait_running(driver, timeout=60):
    """Waits until Qt's loader reports the program running."""
    wait_for(lambda: driver.execute_script(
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
