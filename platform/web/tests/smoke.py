#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the browser edition's page in headless Chromium: the opening view, the cursors, the
web-site button, a refusal's box answered, a trip with a catch and a sale, two boxes at once
answered in turn, and the cheat code typed after Tab; then the page again at twice the pixels.

Usage: smoke.py DIST LAYOUT_TOOL CHEAT_CODE WEB_SITE [--shots FOLDER]
Everything is judged from what the page shows: pixels of the canvas, the canvas's cursor, the
page's title and caption.
"""
import argparse
import base64
import io
import pathlib
import sys
import time

from PIL import Image, ImageChops
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402

HOOK_HOT_SPOT = "13 20"
FISH_HOT_SPOT = "3 32"
CYAN, ORANGE = (0x00, 0xFF, 0xFF), (0xFF, 0x80, 0x00)
BOX_TITLE = (0x00, 0x78, 0xD7)


class Page:
    def __init__(self, driver, rows, shots):
        self.driver, self.rows, self.shots = driver, rows, shots
        self.canvas = driver.find_element(By.ID, "screen")

    def rect(self):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, window.devicePixelRatio];", self.canvas)

    def grab(self):
        """The canvas as the player sees it, in CSS pixels."""
        left, top, width, height, ratio = self.rect()
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        box = tuple(round(v * ratio) for v in (left, top, left + width, top + height))
        image = shot.crop(box)
        return image if ratio == 1 else image.resize((round(width), round(height)))

    def region(self, name, image=None):
        x, y, w, h = self.rows[name][:4]
        return (image or self.grab()).crop((x, y, x + w, y + h))

    def point(self, name):
        return self.rows[name][4], self.rows[name][5]

    def move(self, x, y):
        _, _, width, height, _ = self.rect()
        ActionChains(self.driver).move_to_element_with_offset(
            self.canvas, int(x - width / 2), int(y - height / 2)).perform()

    def click(self, x, y):
        self.move(x, y)
        ActionChains(self.driver).click().perform()

    def press(self, name):
        self.click(*self.point(name))

    def save(self, name, image=None):
        if self.shots:
            (image or self.grab()).save(self.shots / f"{name}.png")

    def save_page(self, name):
        """The whole page, as the browser shows it."""
        if self.shots:
            Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).save(
                self.shots / f"{name}.png")

    def caption(self):
        return self.driver.execute_script(
            "return [document.title, document.getElementById('caption').textContent];")


def differs(a, b):
    return ImageChops.difference(a, b).getbbox() is not None


def title_bar(image):
    """The rectangle of the topmost message box's title bar, which the browser's Qt draws in
    the palette's highlight colour, or None when no box is up."""
    solid = Image.new("RGB", image.size, BOX_TITLE)
    mask = ImageChops.difference(image, solid).convert("L").point(lambda v: 255 if v == 0 else 0)
    return mask.getbbox()


def wait_box(page, than=None, what="a box"):
    """Waits for a box whose title bar lies elsewhere than `than`, or whose picture differs;
    returns the grab and the box's title bar."""
    def shown():
        image = page.grab()
        bar = title_bar(image)
        if bar and (than is None or differs(than.crop(bar), image.crop(bar))):
            return image, bar
        return None
    return browser.wait_for(shown, 30, what)


def answer(page, bar):
    """Clicks the OK button of the box below title bar `bar`: a one-line box puts it at the
    foot of its right side."""
    left, top, right, bottom = bar
    page.click(right - 51, bottom + 51)


def check_opening(page, code):
    left, top, width, height, _ = page.rect()
    assert (round(width), round(height)) == (672, 520), f"the game's area is {width}×{height}"
    image = browser.wait_for(lambda: (lambda i: i if i.getpixel(page.point("Label10")[:2])
                                      == CYAN else None)(page.grab()), 30, "the first frame")
    assert image.getpixel((page.rows["Label11"][0] + 100, page.rows["Label11"][1] + 4)) == CYAN
    assert image.getpixel((page.rows["Label7"][0] + 50, page.rows["Label7"][1] + 28)) == ORANGE
    title, caption = page.caption()
    assert caption.startswith("Клевуня ") and "посвящается рыболову Плавничкову" in caption, caption
    assert title == " ".join(caption.split()), (title, caption)
    page.save("opening", image)
    page.save_page("page")
    return image


def check_cursors(page):
    def cursor_at(x, y):
        page.move(x, y)
        return browser.wait_for(lambda: page.canvas.value_of_css_property("cursor") and
                                page.driver.execute_script("return arguments[0].style.cursor;",
                                                           page.canvas), 5, "a cursor")

    def check_picture(cursor, hot_spot):
        assert "data:image/png;base64," in cursor, cursor
        assert f") {hot_spot}, auto" in cursor, cursor
        data = cursor.split("base64,")[1].split('"')[0]
        size = Image.open(io.BytesIO(base64.b64decode(data))).size
        ratio = page.rect()[4]
        assert size == (48 * ratio, 48 * ratio), size

    check_picture(cursor_at(100, 300), HOOK_HOT_SPOT)
    check_picture(cursor_at(*page.point("Command5")), FISH_HOT_SPOT)
    assert cursor_at(*page.point("Command1")) == "default"
    check_picture(cursor_at(300, 260), HOOK_HOT_SPOT)


def check_web_site(page, host):
    page.driver.execute_script(
        "window.klevunyaOpened = []; window.open = function (url, target) {"
        " window.klevunyaOpened.push([String(url), String(target)]); return null; };")
    here = page.driver.current_url
    page.press("Command8")
    opened = browser.wait_for(lambda: page.driver.execute_script(
        "return window.klevunyaOpened;"), 5, "the web site to open")
    assert opened == [[f"https://{host}", "_blank"]], opened
    assert page.driver.current_url == here


def check_refusal(page):
    before = page.grab()
    page.press("Command3")  # no fish to sell
    shown, bar = wait_box(page, what="the refusal's box")
    page.save("refusal", shown)
    answer(page, bar)
    browser.wait_for(lambda: title_bar(page.grab()) is None, 5, "the box to close")
    assert not differs(before.crop(bar), page.grab().crop(bar))


def check_trip(page, opening):
    page.press("Command1")
    browser.wait_for(lambda: differs(page.region("Label7", opening), page.region("Label7")), 3,
                     "the worms to count down")
    catchable = [page.point(f"label{i}") for i in range(1, 6)]

    # Half the ticks put a catchable fish up for one tick. Click where each of them shows,
    # all five in one go, over and over for twenty ticks: that catches some.
    left, top, width, height, _ = page.rect()
    deadline = time.monotonic() + 6
    rounds = 0
    while time.monotonic() < deadline:
        chain = ActionChains(page.driver, duration=0)
        for x, y in catchable:
            chain.move_to_element_with_offset(page.canvas, int(x - width / 2),
                                              int(y - height / 2))
            chain.click()
        chain.perform()
        rounds += 1
        if rounds == 10:
            page.save("fishing")
    print(f"  {rounds} rounds of clicks in 6 s")
    page.press("Command4")
    # Sell the catch, a fish a click, until there is none left to sell.
    money = page.region("Label10")
    page.press("Command3")
    browser.wait_for(lambda: differs(money, page.region("Label10")), 3, "a fish sold")
    for _ in range(60):
        page.press("Command3")
        if title_bar(page.grab()):
            break
    _, bar = wait_box(page, what="the box saying nothing is left to sell")
    answer(page, bar)
    browser.wait_for(lambda: title_bar(page.grab()) is None, 5, "the box to close")
    assert not differs(page.region("Label6", opening), page.region("Label6"))


def check_two_boxes(page):
    page.press("Command1")
    page.press("Command13")
    first, bar = wait_box(page, what="the first box")
    worms = page.region("Label7", first)
    # The trip goes on behind the box, until the worms run out and the second box opens on
    # top of it.
    browser.wait_for(lambda: differs(worms, page.region("Label7")), 3, "ticks behind the box")
    # The box below its title bar, its text and its button, and nothing of the pond around.
    face = (bar[0], bar[3], bar[2], bar[3] + 70)
    box = first.crop(face)
    second, top_bar = browser.wait_for(
        lambda: (lambda i: (i, title_bar(i)) if differs(box, i.crop(
            face)) else None)(page.grab()), 30, "the second box")
    page.save("two-boxes", second)
    answer(page, top_bar)
    # The first box is there again, unchanged, and is answered in its turn.
    browser.wait_for(lambda: not differs(box, page.grab().crop(
        face)) and title_bar(page.grab()) == bar, 5, "the first box again, active")
    answer(page, bar)
    browser.wait_for(lambda: title_bar(page.grab()) is None, 5, "the first box to close")
    # The game takes clicks again.
    money = page.region("Label10")
    page.press("Command2")
    browser.wait_for(lambda: differs(money, page.region("Label10")), 3, "worms bought")


def check_cheat_code(page, code):
    page.press("Command6")  # the focus on the salt button, two Tabs before the cheat box
    money = page.region("Label10")
    ActionChains(page.driver).send_keys(Keys.TAB, Keys.TAB).perform()
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
    ActionChains(page.driver).send_keys(code).perform()
    title, caption = browser.wait_for(
        lambda: (lambda c: c if c[1].startswith("!!!Читер!!!") else None)(page.caption()), 5,
        "the cheater's caption")
    assert title == " ".join(caption.split()), (title, caption)
    assert differs(money, page.region("Label10"))


def check_double_density(url, rows, shots):
    with browser.chromium(scale=2) as driver:
        driver.get(url)
        browser.wait_running(driver)
        page = Page(driver, rows, None)
        width = driver.execute_script("return arguments[0].width;", page.canvas)
        assert width == 2 * 672, f"the canvas draws {width} pixels across 672"
        check_cursors(page)
        browser.wait_for(lambda: page.grab().getpixel(page.point("Label10")[:2]) == CYAN, 30,
                         "the first frame")
        # Off the photograph, so the shot shows the plain arrow over the panel's edge.
        page.move(700, 300)
        time.sleep(0.5)
        if shots:
            shot = Image.open(io.BytesIO(driver.get_screenshot_as_png()))
            shot.save(shots / "page@2x.png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dist", type=pathlib.Path)
    parser.add_argument("layout_tool", type=pathlib.Path)
    parser.add_argument("cheat_code")
    parser.add_argument("web_site")
    parser.add_argument("--shots", type=pathlib.Path)
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    rows = browser.layout(args.layout_tool)
    with browser.serve(args.dist) as url, browser.chromium() as driver:
        driver.get(url)
        browser.wait_running(driver)
        page = Page(driver, rows, args.shots)
        steps = [("opening view", lambda: check_opening(page, args.cheat_code))]
        opening = steps[0][1]()
        for name, step in [("cursors", lambda: check_cursors(page)),
                           ("web site", lambda: check_web_site(page, args.web_site)),
                           ("refusal box", lambda: check_refusal(page)),
                           ("trip", lambda: check_trip(page, opening)),
                           ("two boxes", lambda: check_two_boxes(page)),
                           ("cheat code", lambda: check_cheat_code(page, args.cheat_code))]:
            try:
                step()
            except Exception:
                page.save(f"failed-{name.replace(' ', '-')}")
                for entry in driver.get_log("browser"):
                    print("browser:", entry.get("message"), file=sys.stderr)
                raise
            print(f"ok: {name}")
        check_double_density(url, rows, args.shots)
        print("ok: double density")


if __name__ == "__main__":
    main()
