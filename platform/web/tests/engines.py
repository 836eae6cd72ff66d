# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One interface over three browser engines of Debian 12 for the browser edition's tests:
Chromium (Selenium and CDP), Firefox ESR (WebDriver BiDi through puppeteer-core, behind
firefox_bridge.mjs) and WebKitGTK (Selenium and WebKitWebDriver driving MiniBrowser).

    with engines.xvfb() as display, engines.open("firefox", display=display) as b:
        b.get(url)

Every engine starts with a fresh, empty profile and keeps it, with its service workers and
caches, until the session closes. Coordinates are CSS pixels of the viewport.
Run as `engines.py install [FOLDER]` to install puppeteer-core ahead of the tests.
"""
import base64
import contextlib
import ctypes
import fcntl
import glob
import hashlib
import http.client
import http.server
import io
import json
import os
import pathlib
import queue
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
NAMES = ("chromium", "firefox", "webkit")
# Long enough for a slow machine's first start of the page, short enough that a hang fails.
COMMAND_TIMEOUT = 180


class NotSupported(Exception):
    """The engine has no means of doing what was asked."""


# Key names as the tests write them, as puppeteer names them; Selenium's code points beside.
SELENIUM_KEYS = {
    "Tab": "\ue004", "Enter": "\ue007", "Space": "\ue00d", "Escape": "\ue00c",
    "Backspace": "\ue003", "Delete": "\ue017", "Home": "\ue011", "End": "\ue010",
    "PageUp": "\ue00e", "PageDown": "\ue00f", "ArrowLeft": "\ue012", "ArrowUp": "\ue013",
    "ArrowRight": "\ue014", "ArrowDown": "\ue015",
    "Shift": "\ue008", "Control": "\ue009", "Alt": "\ue00a", "Meta": "\ue03d",
}
MODIFIERS = ("Shift", "Control", "Alt", "Meta")


def key_steps(keys):
    """Each of `keys` as steps that every engine plays alike: a named key ("Tab",
    "Control+a") is pressed, anything else is typed as text."""
    steps = []
    for key in keys:
        *held, last = key.split("+") if len(key) > 1 else [key]
        named = last in SELENIUM_KEYS or (held and len(last) == 1)
        if named and all(m in MODIFIERS for m in held):
            steps += [{"down": m} for m in held]
            steps.append({"press": last})
            steps += [{"up": m} for m in reversed(held)]
        else:
            steps.append({"type": key})
    return steps


def die_with_parent():
    """For subprocess's preexec_fn: the child is ended when the thread that started it ends,
    so a test killed at its time limit leaves no server behind."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGTERM)


def png_image(data):
    """A PNG's bytes as an RGB picture."""
    return Image.open(io.BytesIO(data)).convert("RGB")


@contextlib.contextmanager
def xvfb(width=2600, height=2600):
    """An X server of the suite's own on a display number that no other server holds;
    yields its name (":N"). Large enough for a window of twice the pixels."""
    read, write = os.pipe()
    log = tempfile.TemporaryFile()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
        preexec_fn=die_with_parent)
    os.close(write)
    try:
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read, 64) if ready else b""
            if not chunk:
                log.seek(0)
                raise RuntimeError("Xvfb gave no display number: " +
                                   log.read().decode(errors="replace")[-2000:])
            number += chunk
        yield f":{int(number)}"
    finally:
        os.close(read)
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        log.close()


def npm_folder():
    """Where puppeteer-core is installed: KLEVUNYA_NPM_DIR, else a folder of the user's cache."""
    if os.environ.get("KLEVUNYA_NPM_DIR"):
        return pathlib.Path(os.environ["KLEVUNYA_NPM_DIR"])
    cache = os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache"
    return pathlib.Path(cache) / "klevunya" / "web-tests-npm"


def find_npm():
    """npm on PATH; where there is none and we are root, Debian's npm is installed. (Not from
    the package list: on machines whose nodejs brings its own npm, Debian's conflicts.)"""
    npm = shutil.which("npm")
    if npm:
        return npm
    if os.geteuid() != 0:
        raise SystemExit("No npm found: install Debian's npm (apt-get install npm)")
    print("engines: installing Debian's npm", file=sys.stderr)
    env = {**os.environ, "DEBIAN_FRONTEND": "noninteractive"}
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", "npm"], check=True,
                   env=env, stdout=sys.stderr, timeout=900)
    return shutil.which("npm") or "/usr/bin/npm"


def npm_install(folder=None):
    """Installs the pinned puppeteer-core of package-lock.json into `folder` (npm_folder() by
    default) unless the same lock file is installed there already; returns the folder."""
    folder = pathlib.Path(folder or npm_folder())
    folder.mkdir(parents=True, exist_ok=True)
    sources = [HERE / "package.json", HERE / "package-lock.json"]
    digest = hashlib.sha256(b"".join(p.read_bytes() for p in sources)).hexdigest()
    stamp = folder / "installed.sha256"
    with (folder / ".install-lock").open("w") as lock:
        # Tests run side by side share the folder; one installs while the others wait.
        fcntl.flock(lock, fcntl.LOCK_EX)
        if stamp.exists() and stamp.read_text().strip() == digest and \
                (folder / "node_modules" / "puppeteer-core" / "package.json").exists():
            return folder
        stamp.unlink(missing_ok=True)
        for source in sources:
            shutil.copyfile(source, folder / source.name)
        # --ignore-scripts: no package may fetch a browser of its own.
        subprocess.run([find_npm(), "ci", "--ignore-scripts", "--no-audit", "--no-fund"],
                       cwd=folder, check=True, stdout=sys.stderr, timeout=900)
        stamp.write_text(digest + "\n")
    return folder


def find_chromium():
    """Chromium from the KLEVUNYA_CHROMIUM setting, else the first on PATH."""
    for candidate in (os.environ.get("KLEVUNYA_CHROMIUM"), shutil.which("chromium")):
        if candidate:
            return candidate
    raise SystemExit("No chromium found: install Debian's chromium, or set KLEVUNYA_CHROMIUM")


def chromium_driver(profile, flags=()):
    """A Selenium driver of headless Chromium on the empty profile folder `profile`, cut off
    from the network beyond, keeping the browser's console for get_log("browser")."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = find_chromium()
    for flag in ("--headless=new", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic",
                 "--disable-default-apps", "--disable-extensions", "--mute-audio",
                 # WebGL, which Qt draws with, on the CPU.
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 f"--user-data-dir={profile}", *flags):
        options.add_argument(flag)
    # Chromium refuses to start as root with its sandbox; players are not root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = os.environ.get("KLEVUNYA_CHROMEDRIVER") or shutil.which("chromedriver")
    service = Service(executable_path=driver_path) if driver_path else Service()
    return webdriver.Chrome(options=options, service=service)


class Engine:
    """What every engine has; the subclasses drive their own browser."""
    name = None

    def __init__(self, width, height, scale, touch):
        self.width, self.height, self.scale, self.touch = width, height, scale, touch

    def viewport(self):
        """innerWidth, innerHeight and devicePixelRatio as the page sees them."""
        return self.script("return [innerWidth, innerHeight, devicePixelRatio];")

    def check_viewport(self):
        """Fails unless the page sees the CSS viewport and pixel ratio asked for."""
        seen = self.viewport()
        wanted = [self.width, self.height, self.scale]
        if seen != wanted:
            raise AssertionError(f"{self.name}: the page sees {seen}, not {wanted}")

    def mouse_click(self, x, y):
        """A click of the main button at (x, y)."""
        self.mouse_clicks([(x, y)])

    def tap(self, x, y):
        """A finger's tap at (x, y): touchstart and touchend, and what the engine makes of it."""
        if not self.touch:
            raise NotSupported(f"{self.name}: open with touch=True to tap")
        self._tap(x, y)

    def close(self):
        pass


class SeleniumEngine(Engine):
    """Mouse, keys and scripts through W3C WebDriver classic, which Chromium and WebKit share."""
    driver = None

    def _timeouts(self):
        self.driver.set_page_load_timeout(COMMAND_TIMEOUT)
        self.driver.set_script_timeout(COMMAND_TIMEOUT)

    def get(self, url):
        """Opens `url` and waits for its load event."""
        self.driver.get(url)

    def script(self, js, *args):
        """Runs `js` as a function body with `args`; returns its result, a promise's awaited."""
        return self.driver.execute_script(js, *args)

    def screenshot(self):
        """The viewport in device pixels."""
        return png_image(self.driver.get_screenshot_as_png())

    def _pointer(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        return ActionBuilder(self.driver, duration=0)

    def mouse_move(self, x, y):
        """Moves the mouse to (x, y)."""
        actions = self._pointer()
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.perform()

    def mouse_clicks(self, points):
        """Clicks at every point of `points`, in one batch of actions, with no pause."""
        actions = self._pointer()
        for x, y in points:
            actions.pointer_action.move_to_location(round(x), round(y))
            actions.pointer_action.pointer_down()
            actions.pointer_action.pointer_up()
        actions.perform()

    def mouse_drag(self, start, end):
        """Presses the main button at `start`, moves to `end` in ten steps, and lets go."""
        actions = self._pointer()
        actions.pointer_action.move_to_location(round(start[0]), round(start[1]))
        actions.pointer_action.pointer_down()
        for step in range(1, 11):
            actions.pointer_action.move_to_location(
                round(start[0] + (end[0] - start[0]) * step / 10),
                round(start[1] + (end[1] - start[1]) * step / 10))
        actions.pointer_action.pointer_up()
        actions.perform()

    def keys(self, *keys):
        """Presses named keys ("Tab", "Control+a") and types other strings."""
        from selenium.webdriver.common.action_chains import ActionChains
        chain = ActionChains(self.driver, duration=0)
        for step in key_steps(keys):
            if "type" in step:
                chain.send_keys(step["type"])
            elif "down" in step:
                chain.key_down(SELENIUM_KEYS[step["down"]])
            elif "up" in step:
                chain.key_up(SELENIUM_KEYS[step["up"]])
            else:
                key = SELENIUM_KEYS.get(step["press"], step["press"])
                chain.key_down(key).key_up(key)
        chain.perform()

    def close(self):
        if self.driver:
            self.driver.quit()
            self.driver = None


class Chromium(SeleniumEngine):
    """Debian's headless Chromium; viewport, pixel ratio, touch and the network through CDP."""
    name = "chromium"
    LEVELS = {"SEVERE": "error", "WARNING": "warning", "INFO": "info", "DEBUG": "debug"}

    def __init__(self, width, height, scale, touch, display=None):
        super().__init__(width, height, scale, touch)
        self._messages = []
        self._workers = {}
        self._message_id = 0
        self.profile = tempfile.mkdtemp(prefix="klevunya-chromium-")
        try:
            self.driver = chromium_driver(self.profile, [f"--window-size={width},{height}"])
            self.version = self.driver.capabilities.get("browserVersion")
            self._timeouts()
            self.set_viewport(width, height)
            if touch:
                self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                            {"enabled": True, "maxTouchPoints": 5})
        except BaseException:
            self.close()
            raise

    def set_viewport(self, width, height):
        """A window of `width` × `height` CSS pixels, as after a resize or a phone's turn."""
        self.width, self.height = width, height
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": self.scale,
            "mobile": False, "screenWidth": width, "screenHeight": height})

    def _tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def set_offline(self, on):
        """Cuts the page and its service workers off the network (navigator.onLine turns
        false), or joins them again. A worker that starts after this is not cut."""
        conditions = {"offline": bool(on), "latency": 0, "downloadThroughput": -1,
                      "uploadThroughput": -1}
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", conditions)
        # The page's conditions leave its service worker's fetches on the network; Selenium
        # reaches the worker's own target only through the non-flat session messages.
        for target in self.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]:
            if target["type"] not in ("service_worker", "shared_worker", "worker"):
                continue
            if target["targetId"] not in self._workers:
                self._workers[target["targetId"]] = self.driver.execute_cdp_cmd(
                    "Target.attachToTarget",
                    {"targetId": target["targetId"], "flatten": False})["sessionId"]
            for method, params in (("Network.enable", {}),
                                   ("Network.emulateNetworkConditions", conditions)):
                self._message_id += 1
                self.driver.execute_cdp_cmd("Target.sendMessageToTarget", {
                    "sessionId": self._workers[target["targetId"]],
                    "message": json.dumps({"id": self._message_id, "method": method,
                                           "params": params})})

    def console(self):
        """(level, text) of every console message and uncaught error since the session
        opened, and of every resource that failed to load."""
        for entry in self.driver.get_log("browser"):
            self._messages.append((self.LEVELS.get(entry["level"], "info"),
                                   chromium_text(entry["message"])))
        return list(self._messages)

    def close(self):
        try:
            super().close()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


def chromium_text(message):
    """A console line of Chromium's without the place it came from ("URL 12:34 ") and with a
    lone string argument unquoted; a failed resource's address goes after the reason."""
    network = re.fullmatch(r"(\S+) - (.*)", message, re.S)
    if network:
        return f"{network[2]}: {network[1]}"
    located = re.fullmatch(r"\S+ \d+:\d+ (.*)", message, re.S)
    text = located[1] if located else message
    if text.startswith('"') and text.endswith('"'):
        with contextlib.suppress(ValueError):
            return json.loads(text)
    return text


class Firefox(Engine):
    """Debian's Firefox ESR, headless on the suite's X server, driven by firefox_bridge.mjs."""
    name = "firefox"

    def __init__(self, width, height, scale, touch, display):
        super().__init__(width, height, scale, touch)
        modules = npm_install()
        executable = os.environ.get("KLEVUNYA_FIREFOX") or shutil.which("firefox-esr")
        if not executable:
            raise SystemExit("No firefox-esr found: install Debian's firefox-esr, or set "
                             "KLEVUNYA_FIREFOX")
        self._stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["node", str(HERE / "firefox_bridge.mjs"), str(modules)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr,
            preexec_fn=die_with_parent)
        self._answers = queue.Queue()
        self._next = 0
        self._lost = False
        threading.Thread(target=self._read, args=(self.process.stdout, self._answers),
                         daemon=True).start()
        try:
            self.version = self._call("launch", width=width, height=height, scale=scale,
                                      touch=touch, display=display,
                                      executable=executable)["version"]
        except BaseException:
            self.close()
            raise

    @staticmethod
    def _read(stream, answers):
        for line in stream:
            # Only the bridge's answers are JSON objects; a stray line of a library is not one.
            with contextlib.suppress(ValueError):
                answer = json.loads(line)
                if isinstance(answer, dict):
                    answers.put(answer)
        answers.put(None)

    def _call(self, cmd, timeout=COMMAND_TIMEOUT + 30, **args):
        if self._lost:
            raise RuntimeError(f"firefox: {cmd} after the bridge was lost")
        self._next += 1
        line = json.dumps({"id": self._next, "cmd": cmd, **args}) + "\n"
        try:
            self.process.stdin.write(line.encode())
            self.process.stdin.flush()
        except BrokenPipeError:
            raise RuntimeError(f"firefox bridge is gone: {self._errors()}") from None
        try:
            answer = self._answers.get(timeout=timeout)
        except queue.Empty:
            # A late answer would be taken for the next command's: the bridge is ended, and
            # puppeteer closes Firefox as it ends.
            self._lost = True
            self.process.terminate()
            raise TimeoutError(f"firefox: no answer to {cmd} in {timeout} s") from None
        if answer is None:
            raise RuntimeError(f"firefox bridge ended during {cmd}: {self._errors()}")
        if answer["id"] != self._next:
            raise RuntimeError(f"firefox bridge answered {answer} to {cmd}")
        if not answer["ok"]:
            raise RuntimeError(f"firefox: {cmd} failed: {answer['error']}")
        return answer["value"]

    def _errors(self):
        self._stderr.seek(0)
        return self._stderr.read().decode(errors="replace")[-4000:]

    def get(self, url):
        """Opens `url` and waits for its load event."""
        self._call("get", url=url, timeout_ms=COMMAND_TIMEOUT * 1000)

    def script(self, js, *args):
        """Runs `js` as a function body with `args`; returns its result, a promise's awaited."""
        return self._call("script", body=js, args=list(args))

    def screenshot(self):
        """The viewport in device pixels."""
        return png_image(base64.b64decode(self._call("screenshot")))

    def mouse_move(self, x, y):
        """Moves the mouse to (x, y)."""
        self._call("mouse_move", x=x, y=y)

    def mouse_clicks(self, points):
        """Clicks at every point of `points`, in one batch of actions, with no pause."""
        self._call("mouse_clicks", points=[list(p) for p in points])

    def mouse_drag(self, start, end):
        """Presses the main button at `start`, moves to `end` in ten steps, and lets go."""
        self._call("mouse_drag", **{"from": list(start), "to": list(end)})

    def _tap(self, x, y):
        self._call("tap", x=x, y=y)

    def keys(self, *keys):
        """Presses named keys ("Tab", "Control+a") and types other strings."""
        self._call("keys", steps=key_steps(keys))

    def set_viewport(self, width, height):
        """A viewport of `width` × `height` CSS pixels, as after a resize or a phone's turn."""
        self.width, self.height = width, height
        self._call("set_viewport", width=width, height=height, scale=self.scale)

    def set_offline(self, on):
        """Cuts the browser, its service workers too, off the network (navigator.onLine
        turns false), or joins it again."""
        self._call("set_offline", on=bool(on))

    def console(self):
        """(level, text) of every console message and uncaught error since the session
        opened, and of every response of 400 and above and failed request."""
        return [(level, text) for _, level, text in self._call("console")]

    def close(self):
        if self.process.poll() is None:
            with contextlib.suppress(Exception):
                self._call("close", timeout=30)
            with contextlib.suppress(OSError):
                self.process.stdin.close()
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                # puppeteer closes Firefox when its process is told to end.
                self.process.terminate()
                try:
                    self.process.wait(15)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
        self._stderr.close()


# Installed before the page's own scripts by WebKit's proxy: WebKitWebDriver tells nothing of
# the console, so the page keeps its messages in sessionStorage, which outlives a reload.
HOOK_KEY = "klevunya-console"
CONSOLE_HOOK = """<script>(() => {
  const key = "@KEY@";
  const store = (level, text) => {
    try {
      const list = JSON.parse(sessionStorage.getItem(key) || "[]");
      list.push([Date.now() / 1000, level, text]);
      sessionStorage.setItem(key, JSON.stringify(list));
    } catch (e) {}
  };
  const show = (v) => {
    if (typeof v === "string") return v;
    if (v instanceof Error) return `${v.name}: ${v.message}`;
    try { const j = JSON.stringify(v); return j === undefined ? String(v) : j; }
    catch (e) { return String(v); }
  };
  const levels = {log: "info", info: "info", warn: "warning", error: "error", debug: "debug"};
  for (const [name, level] of Object.entries(levels)) {
    const original = console[name];
    console[name] = function (...args) {
      store(level, args.map(show).join(" "));
      return original.apply(this, args);
    };
  }
  const assert = console.assert;
  console.assert = function (condition, ...args) {
    if (!condition) store("error", ["Assertion failed:", ...args.map(show)].join(" "));
    return assert.call(this, condition, ...args);
  };
  addEventListener("error", (e) => {
    if (e instanceof ErrorEvent) store("error", e.message || show(e.error));
  }, true);
  addEventListener("unhandledrejection",
                   (e) => store("error", "Unhandled Promise Rejection: " + show(e.reason)));
})();</script>""".replace("@KEY@", HOOK_KEY)
LOOPBACK = {"127.0.0.1", "localhost", "::1", "[::1]"}
HOP_BY_HOP = {"connection", "keep-alive", "proxy-connection", "proxy-authorization", "te",
              "trailer", "transfer-encoding", "upgrade", "accept-encoding"}


def inject_hook(html):
    """The page with CONSOLE_HOOK first in its head."""
    hook = CONSOLE_HOOK.encode()
    for pattern in (rb"<head\b[^>]*>", rb"<html\b[^>]*>", rb"<!doctype[^>]*>"):
        match = re.search(pattern, html, re.I)
        if match:
            return html[:match.end()] + hook + html[match.end():]
    return hook + html


class WebKitProxy(http.server.ThreadingHTTPServer):
    """MiniBrowser's HTTP proxy, to 127.0.0.1 only: it puts the console hook into pages,
    notes failed responses as a console would, and can refuse every request."""
    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), ProxyHandler)
        self.blocked = False
        self.messages = []
        self.lock = threading.Lock()

    def note(self, text):
        with self.lock:
            self.messages.append((time.time(), "error", text))


class ProxyHandler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def _forward(self):
        url = urllib.parse.urlsplit(self.path)
        if self.server.blocked or url.scheme != "http" or url.hostname not in LOOPBACK:
            # A connection closed with no answer: to the page, the network is not there.
            self.server.note(f"Failed to load resource: the network is cut: {self.path}")
            self.close_connection = True
            return
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_BY_HOP}
        upstream = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=60)
        try:
            target = urllib.parse.urlunsplit(("", "", url.path or "/", url.query, ""))
            upstream.request(self.command, target, body=body, headers=headers)
            response = upstream.getresponse()
            data = response.read()
        except OSError as error:
            self.server.note(f"Failed to load resource: {error}: {self.path}")
            self.close_connection = True
            return
        finally:
            upstream.close()
        if response.status >= 400:
            self.server.note("Failed to load resource: the server responded with a status of "
                             f"{response.status}: {self.path}")
        # Pages the browser navigates to only: a page's own fetch of its HTML, such as a
        # service worker's that checks the file's digest, gets it as the server sent it.
        navigation = self.headers.get("Sec-Fetch-Mode", "navigate") == "navigate"
        if response.status == 200 and self.command == "GET" and navigation and \
                response.getheader("Content-Type", "").startswith("text/html"):
            data = inject_hook(data)
        self.send_response(response.status, response.reason)
        for key, value in response.getheaders():
            if key.lower() not in HOP_BY_HOP | {"content-length"}:
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)
        self.close_connection = True

    do_GET = do_HEAD = do_POST = do_PUT = do_DELETE = do_OPTIONS = do_PATCH = _forward

    def do_CONNECT(self):
        self.server.note(f"Failed to load resource: no tunnels beyond 127.0.0.1: {self.path}")
        self.close_connection = True


def find_minibrowser():
    """MiniBrowser of Debian's WebKitGTK, from the KLEVUNYA_MINIBROWSER setting or beside
    the library."""
    found = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"), reverse=True)
    candidate = os.environ.get("KLEVUNYA_MINIBROWSER") or (found[0] if found else None)
    if not candidate:
        raise SystemExit("No MiniBrowser found: install Debian's webkit2gtk-driver")
    return candidate


class WebKit(SeleniumEngine):
    """Debian's WebKitGTK MiniBrowser on the suite's X server, driven by WebKitWebDriver,
    through a proxy of ours (see WebKitProxy)."""
    name = "webkit"

    def __init__(self, width, height, scale, touch, display):
        if touch:
            raise NotSupported("webkit: WebKitGTK on an X server without a touch screen has "
                               "no touch events, and its driver's touch actions are mouse ones")
        if scale != int(scale):
            raise NotSupported("webkit: GTK scales windows by whole numbers only")
        super().__init__(width, height, scale, touch)
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service
        self.driver = None
        self._pages = {}
        self.home = tempfile.mkdtemp(prefix="klevunya-webkit-")
        # MiniBrowser's toolbar holds its window at least 447 pixels wide; shrunk to nothing,
        # it lets a phone's 390 through. WebKit draws pages without GTK's theme.
        gtk = pathlib.Path(self.home, "config", "gtk-3.0")
        gtk.mkdir(parents=True)
        (gtk / "gtk.css").write_text("* { min-width: 0; min-height: 0; padding: 0; margin: 0; "
                                     "border-width: 0; font-size: 2px; }\n")
        self.proxy = WebKitProxy()
        threading.Thread(target=self.proxy.serve_forever, daemon=True).start()
        options = Options()
        options.binary_location = find_minibrowser()
        for flag in ("--automation", f"--proxy=http://127.0.0.1:{self.proxy.server_address[1]}"):
            options.add_argument(flag)
        # A home of its own: nothing of an earlier run's data is found; GDK_SCALE is the
        # device pixel ratio.
        env = {**os.environ, "DISPLAY": display, "GDK_BACKEND": "x11",
               "GDK_SCALE": str(int(scale)), "GDK_DPI_SCALE": "1", "HOME": self.home,
               "XDG_CONFIG_HOME": f"{self.home}/config", "XDG_CACHE_HOME": f"{self.home}/cache",
               "XDG_DATA_HOME": f"{self.home}/data", "GSETTINGS_BACKEND": "memory",
               "NO_AT_BRIDGE": "1"}
        env.pop("WAYLAND_DISPLAY", None)
        self.service = Service(
            executable_path=os.environ.get("KLEVUNYA_WEBKITDRIVER") or "WebKitWebDriver",
            log_path=os.path.join(self.home, "driver.log"), env=env,
            popen_kw={"preexec_fn": die_with_parent})
        try:
            self.service.start()
            self.driver = webdriver.Remote(command_executor=self.service.service_url,
                                           options=options)
            self.version = self.driver.capabilities.get("browserVersion")
            self._timeouts()
            self.set_viewport(width, height)
        except BaseException:
            self.close()
            raise

    def set_viewport(self, width, height):
        """A window whose page is `width` × `height` CSS pixels, as after a resize."""
        self.width, self.height = width, height
        for _ in range(5):
            inner = self.script("return [innerWidth, innerHeight];")
            if inner == [width, height]:
                return
            rect = self.driver.get_window_rect()
            self.driver.set_window_rect(width=rect["width"] + width - inner[0],
                                        height=rect["height"] + height - inner[1])
            with contextlib.suppress(AssertionError):
                wait_for(lambda: self.script("return [innerWidth, innerHeight];") != inner,
                         2, "the window to resize")
        raise AssertionError(f"webkit: the page stays {inner}, not {[width, height]}")

    def _tap(self, x, y):
        raise NotSupported("webkit: no touch")

    def set_offline(self, on):
        """WebKitWebDriver has no means of it; block_network cuts the requests instead."""
        raise NotSupported("webkit: WebKitWebDriver cannot take the browser offline; "
                           "block_network(True) refuses its requests at our proxy instead, "
                           "with navigator.onLine still true")

    def block_network(self, on):
        """Every request of the browser fails as if the network were not there, or none."""
        self.proxy.blocked = bool(on)

    def _keep_page_messages(self):
        with contextlib.suppress(Exception):
            origin, stored = self.script(
                f"return [location.origin, sessionStorage.getItem({HOOK_KEY!r})];")
            if stored:
                self._pages[origin] = json.loads(stored)

    def get(self, url):
        """Opens `url` and waits for its load event."""
        self._keep_page_messages()
        super().get(url)

    def console(self):
        """(level, text) of every console message and uncaught error since the session
        opened, as the page's own console functions and error events saw them after the
        proxy's hook, and of every response of 400 and above and failed request."""
        self._keep_page_messages()
        with self.proxy.lock:
            entries = [m for page in self._pages.values() for m in page] + self.proxy.messages
        return [(level, text) for _, level, text in sorted(entries, key=lambda m: m[0])]

    def close(self):
        try:
            super().close()
        finally:
            if getattr(self, "service", None):
                self.service.stop()
            self.proxy.shutdown()
            self.proxy.server_close()
            shutil.rmtree(self.home, ignore_errors=True)


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def wait_for(condition, timeout, what):
    """Polls `condition` until it is true or `timeout` seconds have passed; returns its value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


@contextlib.contextmanager
def open(name, width=1000, height=800, scale=1, touch=False, display=None):  # noqa: A001
    """A browser of engine `name` ("chromium", "firefox", "webkit") whose page sees a
    `width` × `height` CSS viewport at device pixel ratio `scale`, and a touch screen when
    `touch`. Firefox and WebKit draw on the X server `display`; without one, they get an
    Xvfb of their own."""
    if name not in ENGINES:
        raise ValueError(f"no engine {name!r}: one of {', '.join(NAMES)}")
    with contextlib.ExitStack() as stack:
        if display is None and name != "chromium":
            display = stack.enter_context(xvfb())
        engine = ENGINES[name](width, height, scale, touch, display)
        stack.callback(engine.close)
        engine.check_viewport()
        yield engine


def main():
    if sys.argv[1:2] == ["install"]:
        print(npm_install(sys.argv[2] if len(sys.argv) > 2 else None))
    else:
        raise SystemExit("Usage: engines.py install [FOLDER]")


if __name__ == "__main__":
    main()
