#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the browser edition's page in one browser engine, as a player would, and judges it
by what the page shows: the canvas's pixels beside the Linux window's, its cursor, its title.

Usage: play.py ENGINE DIST LAYOUT_TOOL CHEAT_CODE WEB_SITE REFERENCE_DIR [--shots FOLDER]
ENGINE is chromium, firefox or webkit; REFERENCE_DIR holds the Linux window's opening frame at
1x and 2x (screenshot.png, screenshot@2x.png). Prints one line a check and fails on the first
that does not hold.
"""
import argparse
import base64
import contextlib
import io
import pathlib
import re
import shutil
import sys
import tempfile
import time

from PIL import Image, ImageChops

HERE = pathlib.Path(__file__).resolve().parent
WEB = HERE.parent
sys.path.insert(0, str(HERE))
sys.path.insert(1, str(WEB))
import browser  # noqa: E402
import engines  # noqa: E402

HOOK_HOT_SPOT = "13 20"
CYAN = (0x00, 0xFF, 0xFF)
BOX_TITLE = (0x00, 0x78, 0xD7)
CATCHABLE = [f"label{i}" for i in range(1, 6)]
# What WebKit logs on every start, whatever the page does: Qt's plugin asks for the clipboard's
# permissions, which WebKitGTK does not know.
ALLOWED_MESSAGES = {
    "webkit": {
        "Unhandled Promise Rejection: TypeError: Type error",
    },
}


class Page:
    """The game's canvas in one engine: where things are, and what it shows."""

    def __init__(self, engine, rows, shots):
        self.engine, self.rows, self.shots = engine, rows, shots

    def box(self):
        """The canvas's rectangle in CSS pixels, the page's scale and the pixel ratio."""
        return self.engine.script(
            "const r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, window.klevunyaLoader.scale,"
            " window.devicePixelRatio];")

    def grab(self):
        """The canvas as shown, in device pixels."""
        left, top, width, height, _, ratio = self.box()
        shot = self.engine.screenshot()
        return shot.crop(tuple(round(v * ratio) for v in (left, top, left + width, top + height)))

    def units(self, image):
        """`image` of the canvas brought to one pixel a unit, for reading colours."""
        _, _, _, _, scale, ratio = self.box()
        factor = scale * ratio
        if factor == 1:
            return image
        return image.resize((round(image.width / factor), round(image.height / factor)),
                            Image.NEAREST)

    def region(self, name, image=None):
        x, y, w, h = self.rows[name][:4]
        return self.units(image or self.grab()).crop((x, y, x + w, y + h))

    def at(self, name):
        """Where the centre of control `name` is, in the viewport's CSS pixels."""
        return self.point(*self.rows[name][4:6])

    def point(self, x, y):
        """Where the middle of the game's pixel (x, y) is, in the viewport's CSS pixels."""
        left, top, _, _, scale, _ = self.box()
        return left + (x + 0.5) * scale, top + (y + 0.5) * scale

    def press(self, name):
        self.engine.mouse_click(*self.at(name))

    def save(self, name, image=None):
        if self.shots:
            (image or self.grab()).save(self.shots / f"{self.engine.name}-{name}.png")

    def caption(self):
        return self.engine.script(
            "return [document.title, document.getElementById('caption').textContent];")

    def loader(self):
        return self.engine.script("return window.klevunyaLoader && window.klevunyaLoader.status;")

    def wait_running(self, timeout=90):
        browser.wait_for(lambda: self.loader() == "Running", timeout, "the game to run")

    def wait_first_frame(self):
        # Inside the budget's caption label, right of its text: cyan once the window is drawn,
        # within what a browser's shrinking of the canvas blends in.
        x, y, w, h = self.rows["Label11"][:4]
        spot = (x + w - 6, y + h // 2)
        return browser.wait_for(
            lambda: (lambda i: i if near(self.units(i).getpixel(spot), CYAN) else None)(
                self.grab()), 30, "the first frame")


class Served:
    """A folder served on 127.0.0.1 until stopped, as a static web server would."""

    def __init__(self, folder):
        self._stack = contextlib.ExitStack()
        self.url = self._stack.enter_context(browser.serve(folder))

    def stop(self):
        self._stack.close()


@contextlib.contextmanager
def served(folder):
    server = Served(folder)
    try:
        yield server
    finally:
        server.stop()


def near(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def keep(page, name, image):
    """Saves `image` among the shots, where the engines' frames are compared with each other."""
    page.save(name, image)
    return image


def differs(a, b):
    return ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getbbox() is not None


def title_bar(image):
    """The topmost message box's title bar, in the palette's highlight colour, or None."""
    solid = Image.new("RGB", image.size, BOX_TITLE)
    mask = ImageChops.difference(image.convert("RGB"), solid).convert("L").point(
        lambda v: 255 if v == 0 else 0)
    return mask.getbbox()


def box_open(page):
    return title_bar(page.units(page.grab())) is not None


def same_pixels(image, reference, what, off_by_one=0):
    """Fails unless `image` is the Linux window's `reference`, but for at most `off_by_one`
    pixels a colour step apart."""
    reference = reference.convert("RGB")
    if image.size != reference.size:
        raise AssertionError(f"{what}: {image.size} pixels, the Linux window {reference.size}")
    difference = ImageChops.difference(image.convert("RGB"), reference)
    steps = [max(p) for p in difference.getdata() if max(p)]
    if steps and (max(steps) > 1 or len(steps) > off_by_one):
        raise AssertionError(f"{what}: {len(steps)} pixels differ from the Linux window, by up "
                             f"to {max(steps)}, within {difference.getbbox()}")
    return f"{len(steps)} pixels a step apart" if steps else "identical"


# ---- The checks, each on an open page


def check_opening(page, reference, rectangle_while_loading):
    left, top, width, height, scale, _ = page.box()
    assert (width, height, scale) == (672, 520, 1), f"the game's area is {width}×{height} at {scale}"
    assert rectangle_while_loading == [left, top, width, height], \
        f"the game moved as it appeared: {rectangle_while_loading} → {[left, top, width, height]}"
    image = keep(page, "opening@1x", page.wait_first_frame())
    same_pixels(image, reference, "the opening frame at 1x")
    title, caption = page.caption()
    assert caption.startswith("Клевуня ") and "посвящается рыболову Плавничкову" in caption, caption
    assert title == " ".join(caption.split()), (title, caption)
    page.save("opening", image)
    return image


def check_cursor(page):
    page.engine.mouse_move(*page.point(100, 300))
    cursor = browser.wait_for(lambda: page.engine.script(
        "return document.getElementById('screen').style.cursor;"), 5, "a cursor")
    assert "data:image/png;base64," in cursor and f") {HOOK_HOT_SPOT}, auto" in cursor, cursor[:80]
    data = cursor.split("base64,")[1].split('"')[0]
    size = Image.open(io.BytesIO(base64.b64decode(data))).size
    assert size == (48, 48), size
    page.engine.mouse_move(*page.at("Command1"))
    browser.wait_for(lambda: page.engine.script(
        "return document.getElementById('screen').style.cursor;") == "default", 5,
        "the plain cursor over a button")


def check_web_site(page, host):
    page.engine.script(
        "window.klevunyaOpened = []; window.open = function (url, target) {"
        " window.klevunyaOpened.push([String(url), String(target)]); return null; };")
    here = page.engine.script("return location.href;")
    page.press("Command8")
    opened = browser.wait_for(lambda: page.engine.script("return window.klevunyaOpened;"), 5,
                              "the web site to open")
    assert opened == [[f"https://{host}", "_blank"]], opened
    assert page.engine.script("return location.href;") == here


def check_box_keys(page):
    """A box answers Enter, Space and Escape after a click on the game behind it, and the game
    takes the keys again once it is answered."""
    for key in ("Enter", "Space", "Escape"):
        page.press("Command3")  # nothing to sell: a box
        browser.wait_for(lambda: box_open(page), 10, "the refusal's box")
        page.engine.mouse_click(*page.point(100, 100))
        time.sleep(0.2)
        page.engine.keys(key)
        browser.wait_for(lambda: not box_open(page), 5, f"{key} to answer the box")
    # The focus is back on the sale button: Space presses it, and the box comes again.
    page.engine.keys("Space")
    browser.wait_for(lambda: box_open(page), 10, "Space to press the game's focused button")
    page.engine.keys("Enter")
    browser.wait_for(lambda: not box_open(page), 5, "the box to close")


def catch(page, press, seconds):
    """Presses where each catchable fish shows, over and over, until one is caught."""
    before = page.region("Label6")
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        press([page.at(name) for name in CATCHABLE])
        if differs(before, page.region("Label6")):
            return
    raise AssertionError(f"no fish caught in {seconds} s")


def check_trip(page, opening):
    page.press("Command1")
    browser.wait_for(lambda: differs(page.region("Label7", opening), page.region("Label7")), 5,
                     "the worms to count down")
    catch(page, page.engine.mouse_clicks, 12)
    page.save("fishing")
    page.press("Command4")


def check_cheat_code(page, code):
    page.press("Command6")  # the focus on the salt button, two Tabs before the cheat box
    time.sleep(0.2)
    page.engine.keys("Tab", "Tab", "Control+a", code)
    title, caption = browser.wait_for(
        lambda: (lambda c: c if c[1].startswith("!!!Читер!!!") else None)(page.caption()), 10,
        "the cheater's caption")
    assert title == " ".join(caption.split()), (title, caption)


def check_handle(page):
    """The handle at the game's corner widens and heightens it, as a window's frame would,
    bringing the five inert buttons and the cheat box into view."""
    _, _, width, height, scale, _ = page.box()
    grip = page.engine.script(
        "const r = document.getElementById('grip').getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];")
    page.engine.mouse_drag(grip, (grip[0] + 140 * scale, grip[1] + 40 * scale))
    wider = browser.wait_for(lambda: (lambda b: b if b[2] > width else None)(page.box()), 5,
                             "the handle to widen the game")
    units = (wider[2] / scale, wider[3] / scale)
    assert abs(units[0] - 812) <= 2 and abs(units[1] - 560) <= 2, \
        f"the game is {units[0]:g}×{units[1]:g} units after a drag of 140×40"
    shown = page.units(page.wait_first_frame())
    # The pale faces of the inert buttons and the cheat box, past the narrow window's edges.
    for name in ("Command9", "Command12", "Text1"):
        x, y, w, h = page.rows[name][:4]
        colour = shown.getpixel((x + w - 4, y + h // 2))
        assert min(colour) > 200, f"{name} not shown after the drag: {colour}"
    moved = page.engine.script(
        "const r = document.getElementById('grip').getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];")
    page.engine.mouse_drag(moved, (moved[0] - 140 * scale, moved[1] - 40 * scale))
    browser.wait_for(lambda: abs(page.box()[2] - width) <= 2 * scale and
                     abs(page.box()[3] - height) <= 2 * scale, 5, "the handle to narrow it back")
    # Back to the opening size to the unit, for the checks that follow.
    page.engine.script("window.klevunyaPage.fit(672, 520);"
                       "window.klevunyaLoader.module.qtResizeContainerElement("
                       "document.getElementById('screen'));")
    browser.wait_for(lambda: page.box()[2:4] == [width, height], 5, "the opening size again")
    return f"{wider[2] / scale:g} × {wider[3] / scale:g} units"


def check_fits(page, width, height):
    """The whole game in the viewport, without a horizontal scroll, and drawn sharp."""
    left, top, w, h, scale, ratio = page.box()
    assert left >= 0 and top >= 0 and left + w <= width + 0.01 and top + h <= height + 0.01, \
        f"the game at {left},{top} {w}×{h} in a {width}×{height} page"
    scroll = page.engine.script(
        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth];")
    assert scroll[0] <= scroll[1], f"the page scrolls sideways: {scroll}"
    canvas = page.engine.script(
        "const c = document.getElementById('screen'); return [c.width, c.height];")
    if scale * ratio >= 1:
        assert canvas == [round(w * ratio), round(h * ratio)], \
            f"the canvas holds {canvas} pixels shown on {w * ratio}×{h * ratio}"
    return w, h, scale


def check_small_page(page, width, height, press):
    shown = check_fits(page, width, height)
    page.wait_first_frame()
    page.save(f"page-{width}x{height}", page.engine.screenshot())
    worms = page.region("Label7")
    press([page.at("Command1")])
    browser.wait_for(lambda: differs(worms, page.region("Label7")), 5,
                     "a press on «Пойти на рыбалку» to start a trip")
    catch(page, press, 20)
    # Quick taps are clicks: no double-tap zoom came of them.
    zoom = page.engine.script("return window.visualViewport ? visualViewport.scale : 1;")
    assert zoom == 1, f"the page zoomed to {zoom} under quick presses"
    return shown


class Presses:
    """Presses by finger where the engine can, else by mouse; `how` says which it was."""

    def __init__(self, engine):
        self.engine, self.how = engine, "by touch"

    def __call__(self, points):
        if self.how == "by touch":
            try:
                for point in points:
                    self.engine.tap(*point)
                return
            except engines.NotSupported:
                self.how = "by mouse: the engine's driver has no touch"
        self.engine.mouse_clicks(points)


def check_offline(engine, page, server):
    """Once visited, the page starts and plays with the network cut."""
    browser.wait_for(lambda: engine.script(
        "return !!navigator.serviceWorker && !!navigator.serviceWorker.controller;"), 60,
        "the page to be kept for offline play")
    try:
        engine.set_offline(True)
        cut = "the browser's offline mode and the server stopped"
    except engines.NotSupported:
        # WebKitWebDriver has no offline mode: its requests fail at the session's proxy.
        engine.block_network(True)
        cut = "every request refused at the browser's proxy and the server stopped"
    server.stop()
    engine.script("location.reload();")
    time.sleep(0.5)
    page.wait_running()
    image = page.wait_first_frame()
    worms = page.region("Label7", image)
    page.press("Command1")
    browser.wait_for(lambda: differs(worms, page.region("Label7")), 5, "a trip offline")
    return cut


def check_console(engine, offline_url=None):
    """No error in the console, but the engine's known ones and, once the network is cut
    (`offline_url`), the browser's own failed look for a newer service worker."""
    allowed = set(ALLOWED_MESSAGES.get(engine.name, set()))
    if offline_url:
        allowed.add(f"Failed to load resource: the network is cut: {offline_url}sw.js")
    bad = [(level, text) for level, text in engine.console()
           if level in ("error", "pageerror", "exception") and text not in allowed]
    assert not bad, f"errors in the console: {bad}"


@contextlib.contextmanager
def failures(engine, page):
    """On a failure, the page as it was and what the console said."""
    try:
        yield
    except Exception:
        page.save("failed", engine.screenshot())
        for level, text in engine.console():
            print(f"console: {level}: {text}", file=sys.stderr)
        raise


def run(name, args, rows, references, shots):
    done = []

    def step(what, check):
        started = time.monotonic()
        result = check()
        done.append(what)
        print(f"ok: {name}: {what} ({time.monotonic() - started:.1f} s)"
              + (f": {result}" if isinstance(result, str) else ""), flush=True)
        return result

    with contextlib.ExitStack() as stack:
        display = None if name == "chromium" else stack.enter_context(engines.xvfb())
        server = stack.enter_context(served(args.dist))
        with engines.open(name, 1000, 800, 1, display=display) as engine:
            page = Page(engine, rows, shots)
            engine.get(server.url)
            loading = page.engine.script(
                "const r = document.getElementById('screen').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height];")
            page.wait_running()
            with failures(engine, page):
                opening = step("opening view and pixels at 1x",
                               lambda: check_opening(page, references[1], loading))
                step("cursor over the reef", lambda: check_cursor(page))
                step("web site recorded", lambda: check_web_site(page, args.web_site))
                step("box answered by keys after a click behind it",
                     lambda: check_box_keys(page))
                step("trip with a catch", lambda: check_trip(page, opening))
                step("cheat code typed", lambda: check_cheat_code(page, args.cheat_code))
                step("the handle widens the game", lambda: check_handle(page))
                step("800 × 470", lambda: "game {:g}×{:g} at {:g}".format(
                    *check_small_page_resized(engine, page, 800, 470)))
                step("offline start after a first visit",
                     lambda: check_offline(engine, page, server))
                step("no error in the console", lambda: check_console(engine, server.url))

        server = stack.enter_context(served(args.dist))
        with engines.open(name, 1000, 800, 2, display=display) as engine:
            page = Page(engine, rows, shots)
            step("opened from disk", lambda: check_from_disk(engine, args.dist))
            if name == "chromium":
                step("progress on a slow line", lambda: check_loading(engine, page, server.url))
                step("installable", lambda: check_installable(engine))
                step("no WebGL", lambda: check_refused(
                    server.url, ["--disable-webgl", "--disable-3d-apis"], "WebGL"))
                step("no WebAssembly", lambda: check_refused(
                    server.url, [], "WebAssembly", before="delete window.WebAssembly;"))
            else:
                engine.get(server.url)
            page.wait_running()
            # Qt's raster engine blends text with its portable code here and with SSE2 on the
            # desktop: at 2x a few dozen pixels of the captions come out one step apart.
            step("opening pixels at 2x", lambda: same_pixels(
                keep(page, "opening@2x", page.wait_first_frame()), references[2],
                "the opening frame at 2x", off_by_one=64))

        with phone(name, display) as engine:
            page = Page(engine, rows, shots)
            engine.get(server.url)
            page.wait_running()
            press = Presses(engine)
            with failures(engine, page):
                step("360 × 640", lambda: "game {:g}×{:g} at {:g}, ".format(
                    *check_small_page(page, 360, 640, press)) + press.how)
                step("turned to 640 × 360", lambda: "game {:g}×{:g} at {:g}".format(
                    *check_turned(engine, page, 640, 360)))
                step("no error in the console at 360 × 640", lambda: check_console(engine))

        with engines.open(name, 1000, 800, 1, display=display) as engine:
            page = Page(engine, rows, shots)
            with failures(engine, page):
                step("a new version on the server", lambda: check_update(engine, page, args.dist))
                step("no error in the console while it updates", lambda: check_console(engine))

        if name == "chromium":
            with engines.open(name, 360, 640, 2, touch=True) as engine:
                engine.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", ANDROID)
                page = Page(engine, rows, shots)
                engine.get(server.url)
                page.wait_running()
                with failures(engine, page):
                    step("cheat code on an Android phone's keyboard",
                         lambda: check_phone_keyboard(engine, page, args.cheat_code))
    return done


@contextlib.contextmanager
def phone(name, display):
    """The engine at 360 × 640 and twice the pixels, with a touch screen where it can have one."""
    with contextlib.ExitStack() as stack:
        try:
            engine = stack.enter_context(
                engines.open(name, 360, 640, 2, touch=True, display=display))
        except engines.NotSupported:
            engine = stack.enter_context(engines.open(name, 360, 640, 2, display=display))
        yield engine


def device_region(page, image, x, y, w, h):
    """The rectangle of units (x, y, w, h) of a canvas grab, in its device pixels."""
    _, _, _, _, scale, ratio = page.box()
    return image.crop(tuple(round(v * scale * ratio) for v in (x, y, x + w, y + h)))


def status(engine):
    return engine.script("return document.getElementById('status').hidden ? null :"
                         " document.getElementById('status-text').textContent;")


def check_from_disk(engine, dist):
    """Opened from disk, the page says so and how to serve it, and loads nothing."""
    engine.get((dist / "index.html").resolve().as_uri())
    text = browser.wait_for(lambda: status(engine) if engine.script(
        "return window.klevunyaLoader.status;") == "Error" else None, 10, "the page's refusal")
    assert "прямо с диска" in text and "python3 -m http.server" in text, text


def check_loading(engine, page, url):
    """On a slow line the placeholder, in the game's place, counts the download up."""
    cdp = engine.driver.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 20,
                                             "downloadThroughput": 4_000_000,
                                             "uploadThroughput": -1})
    engine.get(url)
    seen = set()
    deadline = time.monotonic() + 30
    while page.loader() != "Running" and time.monotonic() < deadline:
        text = status(engine) or ""
        if text.startswith("Загрузка игры: "):
            seen.add(text)
        time.sleep(0.05)
    cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                             "downloadThroughput": -1, "uploadThroughput": -1})
    pattern = re.compile(r"Загрузка игры: \d+,\d из (\d+,\d) МБ \((\d+) %\)")
    parts = sorted(int(m.group(2)) for m in map(pattern.fullmatch, seen) if m)
    assert len(parts) >= 3 and parts[0] < 50 < parts[-1], f"the progress read {sorted(seen)}"
    return f"{len(seen)} steps, {parts[0]} % to {parts[-1]} %"


def check_refused(dist_url, flags, reason, before=None):
    """A browser started with `flags`, or with script `before` run ahead of the page's, which
    take away what the game needs, is told `reason`, in Russian, before anything is
    downloaded."""
    profile = tempfile.mkdtemp(prefix="klevunya-chromium-")
    driver = engines.chromium_driver(profile, flags)
    try:
        if before:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        driver.get(dist_url)
        text = browser.wait_for(lambda: driver.execute_script(
            "return window.klevunyaLoader.status === 'Error' &&"
            " document.getElementById('status-text').textContent;"), 10, "the refusal")
        assert reason in text, text
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def check_installable(engine):
    errors = engine.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
    assert not errors.get("installabilityErrors"), errors


def next_version(folder):
    """Makes the copy of the page in `folder` a new version, as a server's update would: the
    page and its script marked, and the service worker that lists them written anew."""
    import assemble  # platform/web/assemble.py
    files = {p.name: p.read_bytes() for p in folder.iterdir() if p.name != "sw.js"}
    page = files["index.html"].decode("utf-8")
    old = re.search(r'data-version="([0-9a-f]+)"', page).group(1)
    page = page.replace(f"page.js?v={old}", "page.js").replace(f'data-version="{old}"',
                                                               'data-version=""')
    files["index.html"] = page.replace(
        "<title>", '<meta name="test-version" content="2">\n<title>', 1).encode("utf-8")
    files["page.js"] += b"window.klevunyaTestVersion = 2;\n"
    files, version = assemble.fill_version(files, WEB / "sw.js")
    for name, data in files.items():
        (folder / name).write_bytes(data)
    return version


def versions(engine):
    """The page's version as its HTML and its script say it, and the caches kept."""
    return engine.script(
        "const meta = document.querySelector('meta[name=test-version]');"
        "return caches.keys().then(keys => [meta ? meta.content : '1',"
        " String(window.klevunyaTestVersion || 1), keys]);")


def check_update(engine, page, dist):
    """A new version on the server replaces the kept one on the next visit, whole."""
    with tempfile.TemporaryDirectory(prefix="klevunya-update-") as scratch:
        folder = pathlib.Path(scratch) / "web"
        shutil.copytree(dist, folder)
        with served(folder) as server:
            engine.get(server.url)
            page.wait_running()
            browser.wait_for(lambda: engine.script(
                "return !!navigator.serviceWorker.controller;"), 60, "the first version kept")
            first = versions(engine)
            assert first[:2] == ["1", "1"] and len(first[2]) == 1, first
            version = next_version(folder)
            # The visit after the update: still the kept version, whole, while the new one is
            # fetched and takes over.
            engine.get(server.url)
            page.wait_running()
            assert versions(engine)[:2] == ["1", "1"], versions(engine)
            browser.wait_for(lambda: any(k.endswith(version) for k in versions(engine)[2]) and
                             engine.script("return navigator.serviceWorker.getRegistration()"
                                           ".then(r => !r.installing && !r.waiting);"),
                             60, "the new version to take over")
            # The next visit: the new version, whole; the one before it is kept for pages still
            # open.
            engine.get(server.url)
            page.wait_running()
            assert versions(engine)[:2] == ["2", "2"], versions(engine)
            kept = versions(engine)[2]
            assert len(kept) == 2 and kept[-1].endswith(version), kept
            page.wait_first_frame()
    return f"version {version} shown from the second visit on"


ANDROID = {"userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                        "(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36",
           "platform": "Linux armv8l"}


def check_phone_keyboard(engine, page, code):
    """On an Android phone (Chromium posing as one): the handle dragged by a finger brings the
    cheat box into view, a tap on it opens the on-screen keyboard, which Qt takes from an
    input element of its own, and the code typed there pays."""
    cdp = engine.driver.execute_cdp_cmd
    _, _, width, height, scale, _ = page.box()
    grip = engine.script(
        "const r = document.getElementById('grip').getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];")
    cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [
        {"x": grip[0], "y": grip[1]}]})
    for step in range(1, 11):
        cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [
            {"x": grip[0], "y": grip[1] + step * 4}]})
    cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    taller = browser.wait_for(lambda: (lambda b: b if b[3] > height + 20 else None)(page.box()),
                              5, "the handle to heighten the game")
    assert taller[2] == width, f"a drag down widened the game: {width} → {taller[2]}"
    page.wait_first_frame()
    engine.tap(*page.at("Text1"))
    browser.wait_for(lambda: engine.script(
        "return document.activeElement && document.activeElement.tagName;") == "INPUT", 5,
        "the on-screen keyboard's input to take the focus")
    # As a phone's keyboard sends them: its own keys as key events, "cheat form" deleted from
    # its end, then the code a letter an input event.
    for key, code_name, number in [("End", "End", 35)] + [("Backspace", "Backspace", 8)] * 12:
        for kind in ("rawKeyDown", "keyUp"):
            cdp("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code_name,
                                           "windowsVirtualKeyCode": number})
    for letter in code:
        cdp("Input.insertText", {"text": letter})
    browser.wait_for(lambda: page.caption()[1].startswith("!!!Читер!!!"), 10,
                     "the code typed on the on-screen keyboard to pay")
    return f"game heightened to {taller[3] / scale:g} units by the handle"


def check_turned(engine, page, width, height):
    """The game follows a phone's turn to landscape, drawn afresh at the new scale: the
    same pixels as a page opened at that size."""
    before = page.box()
    engine.set_viewport(width, height)
    browser.wait_for(lambda: page.box()[:4] != before[:4], 5, "the game to follow the turn")
    shown = check_fits(page, width, height)
    turned = page.wait_first_frame()
    engine.script("location.reload();")
    time.sleep(0.5)
    page.wait_running()
    opened = page.wait_first_frame()
    # The reef's left edge, where no fish ever shows, and the budget's caption.
    for name, rect in (("the reef", (0, 0, 16, 520)), ("Label11", page.rows["Label11"][:4])):
        a, b = device_region(page, turned, *rect), device_region(page, opened, *rect)
        if differs(a, b):
            page.save("turned", turned)
            page.save("turned-opened", opened)
            raise AssertionError(f"after the turn {name} is not drawn as on a page opened so")
    return shown


def check_small_page_resized(engine, page, width, height):
    """The page reflows when the window shrinks, and the small page plays by mouse."""
    engine.set_viewport(width, height)
    browser.wait_for(lambda: page.box()[4] < 1, 5, "the game to shrink with the window")
    return check_small_page(page, width, height, engine.mouse_clicks)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("engine", choices=engines.NAMES)
    parser.add_argument("dist", type=pathlib.Path)
    parser.add_argument("layout_tool", type=pathlib.Path)
    parser.add_argument("cheat_code")
    parser.add_argument("web_site")
    parser.add_argument("references", type=pathlib.Path)
    parser.add_argument("--shots", type=pathlib.Path)
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    rows = browser.layout(args.layout_tool)
    references = {1: Image.open(args.references / "screenshot.png"),
                  2: Image.open(args.references / "screenshot@2x.png")}
    done = run(args.engine, args, rows, references, args.shots)
    print(f"{args.engine}: {len(done)} checks passed")


if __name__ == "__main__":
    main()
