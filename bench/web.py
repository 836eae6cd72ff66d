#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's page against the two floors' pages, built the same way by
platform/web/build.sh and served the same way from 127.0.0.1, each in a headless Chromium of its
own (software WebGL): the text floor, the game's screen built from stock Qt widgets, which the
targets judge, and the bare floor, the same pictures and timers without a text, beside it.

Usage: bench/web.py BUILD_WEB [--pairs N] [--seconds S] [--quick] [--rows] [--raw FILE]

  BUILD_WEB    the build folder (build-web/): the game from dist/web/, the floors from
               web/bench_text_floor/ and web/bench_floor/
  --pairs N    pairs of each kind, 9 by default: about six minutes when the intervals resolve
               at once, about seventeen when both kinds take all three rounds
  --seconds S  the length of each CPU count, 10 by default
  --quick      one short pair of each kind, no warm-up, and no verdicts
  --rows       only the rows of the table, for bench/run.sh to put into its own
  --raw FILE   every figure of every run (default BUILD_WEB/bench-web-raw.tsv), one
               "section index order program figure value" line each

The figures. Load to the first frame: from the navigation's start to the frame after Qt's first
drawing (a hook on WebGL's draw calls notes it). CPU: of every Chromium process, and of the
chromedriver above them, from /proc/<pid>/task/*/schedstat, per second over S seconds idle and
then over S seconds from a click where Command1 lies, which starts a trip on the game's page and
on the text floor's; the worm counter's pixels must have changed by the end of the count, or the
run fails, since a click that missed would measure an idle page as a trip.

Method, as bench/run.sh's. A pair is one run of each of the three pages, the order turning from
pair to pair. Start-up pairs load the pages back to back, one at a time, as a player opens one,
after one pair that warms the disk cache and is thrown away; process pairs run the three pages
at the same time, their counts starting together, since on a virtual machine the cost of a
timer's wake-up drifts by a fifth within seconds and only what all three see at once cancels
out. Each pair gives one ratio game / text floor and one game / bare floor; the table shows the
median of the ratios and a distribution-free interval for it, order statistics chosen from the
binomial distribution to cover the true median at least 95 % of the time. A target holds when
the interval's upper end meets it. When an interval straddles its target, its kind of pair gets
another round of the configured number, up to three rounds in all; one still straddling then is
"unresolved", and "no" is kept for a median past the target (or an interval wholly past it).

Exit status: 0 when every target holds (always, with --quick), 3 when one does not, 4 when none
fails but one is unresolved, 1 when it could not measure, 2 on bad usage.
"""
import argparse
import datetime
import os
import pathlib
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "platform" / "web" / "tests"))

PAGES = ("game", "text_floor", "floor")
# Upper bounds on game / text floor.
START_TARGET = 1.10
IDLE_TARGET = 1.03
TRIP_TARGET = 1.03
EXTRA_ROUNDS = 3
DEFAULT_PAIRS = 9
# After the program runs, Chromium still compiles and lays out for a second or two.
SETTLE_S = 3
ATTEMPTS = 3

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


# ---- The statistics and the table, as bench/common.sh has them ----

def printf_g(value, digits=6):
    """A number as awk's printf "%.6g" leaves it, which its verdicts compare."""
    return float(f"{value:.{digits}g}")


def ratio(a, b):
    """a / b as bench/run.sh keeps it, to four decimals."""
    return float(f"{a / b:.4f}")


def summary(values):
    """(median, low, high, coverage %) of `values`: the sample median and the widest-needed
    order statistics x(k), x(n+1-k) whose binomial coverage of the true median is at least
    95 %; with fewer than 6 values no such pair exists and the whole range stands in, with its
    own (lower) coverage."""
    v = sorted(values)
    n = len(v)
    if n == 0:
        raise ValueError("no values to sum up")
    med = v[(n - 1) // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
    k, tail, c, p = 0, 0.0, 1.0, 0.5 ** n
    for j in range(n):
        if j > 0:
            c = c * (n - j + 1) / j
        if tail + c * p > 0.025:
            break
        tail += c * p
        k = j + 1
    if k == 0:
        k, tail = 1, p
    return (printf_g(med), printf_g(v[k - 1]), printf_g(v[n - k]),
            float(f"{100 * (1 - 2 * tail):.1f}"))


def verdict_of(line, limit):
    """"yes" when the whole interval meets upper bound `limit`, "no" when the median misses it
    (or the whole interval lies past it), "unresolved" when the median holds but the interval
    straddles it, as the noise of a busy machine makes it: more pairs may settle that."""
    med, low, high = line[:3]
    if high <= limit:
        return "yes"
    return "no" if med > limit or low > limit else "unresolved"


def straddles(values, limit):
    return verdict_of(summary(values), limit) == "unresolved"


def order_of(index):
    """The pages of pair `index` in the order they go: each goes first, second and third in
    turn."""
    r = index % len(PAGES)
    return PAGES[r:] + PAGES[:r]


def shown(line, digits=3):
    """"median [low, high]" of a summary."""
    return f"{line[0]:.{digits}f} [{line[1]:.{digits}f}, {line[2]:.{digits}f}]"


class Table:
    """The rows, with bench/common.sh's wording of verdicts; a row that does not hold clears
    all_hold, an unresolved one sets any_unresolved, and a quick run's rows judge nothing."""

    def __init__(self, quick):
        self.quick = quick
        self.rows = []
        self.all_hold = True
        self.any_unresolved = False

    def row(self, figure, target, measured, verdict):
        if self.quick:
            shown_verdict = "(quick)"
        elif verdict in (1, True, "1", "yes"):
            shown_verdict = "yes"
        elif verdict == "unresolved":
            shown_verdict = "unresolved"
            self.any_unresolved = True
        else:
            shown_verdict = "**no**"
            self.all_hold = False
        line = f"| {figure} | {target} | {measured} | {shown_verdict} |"
        self.rows.append(line)
        return line

    def exit_status(self):
        if self.quick:
            return 0
        if not self.all_hold:
            return 3
        return 4 if self.any_unresolved else 0


def median(values):
    return summary(values)[0]


def figure_rows(table, figures, seconds):
    """The three rows from the runs' figures: `figures[kind][page]` lists one value per pair,
    kind "load" in seconds, "idle" and "trip" in CPU seconds per second."""
    def cell(kind, unit, digits):
        per = figures[kind]
        text_line = summary([ratio(g, t) for g, t in zip(per["game"], per["text_floor"])])
        bare_line = summary([ratio(g, f) for g, f in zip(per["game"], per["floor"])])
        measured = (f"{shown(text_line)} ({median(per['game']):.{digits}f} {unit} / "
                    f"{median(per['text_floor']):.{digits}f} {unit}); bare floor: "
                    f"{shown(bare_line)} ({median(per['floor']):.{digits}f} {unit})")
        return text_line, measured

    for kind, figure, limit, unit, digits in (
            ("load", "browser edition: load to the first frame", START_TARGET, "s", 3),
            ("idle", f"browser edition: idle CPU ashore, {seconds:g} s, all of Chromium",
             IDLE_TARGET, "s/s", 4),
            ("trip", f"browser edition: CPU during a trip, {seconds:g} s, all of Chromium",
             TRIP_TARGET, "s/s", 4)):
        line, measured = cell(kind, unit, digits)
        table.row(figure, f"≤ {limit:.2f} × text floor", measured, verdict_of(line, limit))
    return table


# ---- Measuring ----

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
    """CPU seconds so far of `root` and the processes below it, every thread's, to the
    nanosecond from schedstat; in clock ticks where the kernel keeps no schedstat."""
    total_ns, ticks = 0, 0
    for pid in descendants(root):
        proc = pathlib.Path(f"/proc/{pid}")
        try:
            for task in (proc / "task").iterdir():
                try:
                    total_ns += int((task / "schedstat").read_text().split()[0])
                except (OSError, ValueError, IndexError):
                    pass
            fields = (proc / "stat").read_text().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            continue  # ended meanwhile
    return total_ns / 1e9 if total_ns else ticks / TICKS


class Page:
    """One page in a fresh headless Chromium: the page's folder served, the hook installed,
    the page opened and its first frame waited for."""

    def __init__(self, stack, folder):
        import browser
        url = stack.enter_context(browser.serve(folder))
        self.driver = stack.enter_context(browser.chromium())
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": FIRST_FRAME_HOOK})
        self.driver.get(url)
        self.first_frame_ms = browser.wait_for(lambda: self.driver.execute_script(
            "return window.klevunyaFirstFrame;"), 60, f"the first frame of {folder}")
        browser.wait_running(self.driver)
        self.canvas = self.driver.find_element("id", "screen")

    def cpu(self):
        return cpu_seconds(self.driver.service.process.pid)

    def rect(self):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, window.devicePixelRatio];", self.canvas)

    def region(self, place):
        """The pixels of `place` (x, y, width, height in the game's area) as shown."""
        import io
        from PIL import Image
        left, top, _, _, scale = self.rect()
        x, y, w, h = place
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return shot.crop(tuple(round(v * scale) for v in (left + x, top + y, left + x + w,
                                                           top + y + h)))

    def click(self, x, y):
        from selenium.webdriver.common.action_chains import ActionChains
        _, _, width, height, _ = self.rect()
        ActionChains(self.driver).move_to_element_with_offset(
            self.canvas, int(x - width / 2), int(y - height / 2)).click().perform()


def load_run(folder):
    """Milliseconds from the navigation's start to the first frame, in a Chromium of its
    own."""
    import contextlib
    with contextlib.ExitStack() as stack:
        return Page(stack, folder).first_frame_ms


def process_run(folder, seconds, settle, layout, check_trip, together):
    """(idle, trip) CPU seconds per second of a page, its counts started at the same moments
    as the other runs of the pair through barrier `together`. With check_trip, the worm counter
    must change after the click."""
    import contextlib
    from PIL import ImageChops

    import browser
    with contextlib.ExitStack() as stack:
        page = Page(stack, folder)
        together.wait()
        time.sleep(settle)
        c0 = page.cpu()
        time.sleep(seconds)
        c1 = page.cpu()
        # Every page is shot, whether it is checked or not, so that what the shot leaves for
        # Chromium to do weighs on all three counts alike.
        worms = layout["Label7"][:4]
        before = page.region(worms)
        together.wait()
        page.click(*layout["Command1"][4:6])
        c2 = page.cpu()
        time.sleep(seconds)
        c3 = page.cpu()
        if check_trip:
            browser.wait_for(lambda: ImageChops.difference(before, page.region(worms)).getbbox(),
                             5, f"the worm counter of {folder} to count down after the click")
    return (c1 - c0) / seconds, (c3 - c2) / seconds


def process_pair(folders, index, seconds, settle, layout):
    """{page: (idle, trip)} of pair `index`: the three runs at the same time, started in the
    pair's order."""
    together = threading.Barrier(len(PAGES), timeout=180)
    results, errors = {}, []

    def one(who):
        try:
            results[who] = process_run(folders[who], seconds, settle, layout,
                                       who != "floor", together)
        except BaseException as error:  # the others must not wait for this one at a barrier
            errors.append(f"{who}: {error}")
            together.abort()

    threads = [threading.Thread(target=one, args=(who,)) for who in order_of(index)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise RuntimeError("; ".join(errors))
    return results


class Run:
    """The figures of a whole benchmark run and the raw file they go to."""

    def __init__(self, args):
        self.args = args
        self.folders = {"game": args.build / "dist" / "web",
                        "text_floor": args.build / "web" / "bench_text_floor",
                        "floor": args.build / "web" / "bench_floor"}
        for who, folder in self.folders.items():
            if not (folder / "index.html").is_file():
                raise SystemExit(f"bench/web.py: no page of the {who.replace('_', ' ')} in "
                                 f"{folder} (platform/web/build.sh builds it)")
        self.quick = args.quick
        self.pairs = 1 if args.quick else args.pairs
        self.seconds = 1 if args.quick else args.seconds
        self.settle = 1 if args.quick else SETTLE_S
        self.figures = {kind: {who: [] for who in PAGES} for kind in ("load", "idle", "trip")}
        self.done = {"web_startup": 0, "web_process": 0}
        self.retries = 0
        self.raw = args.raw or args.build / "bench-web-raw.tsv"
        self.raw.parent.mkdir(parents=True, exist_ok=True)
        self.raw.write_text("section\tindex\torder\tprogram\tfigure\tvalue\n")

    def record(self, *fields):
        with self.raw.open("a") as out:
            out.write("\t".join(str(f) for f in fields) + "\n")

    def attempt(self, section, index, measure):
        """measure(), run again on a failure, up to ATTEMPTS times in all."""
        for attempt in range(1, ATTEMPTS + 1):
            try:
                return measure()
            except Exception as error:
                if attempt == ATTEMPTS:
                    raise RuntimeError(f"{section} pair {index + 1} failed {ATTEMPTS} times; "
                                       f"the last time: {error}") from error
                say(f"{section} pair {index + 1} failed ({error}); running it again")
                self.record(section, index, "-", "-", "retry", attempt)
                self.retries += 1

    def startup_pair(self, index):
        def measure():
            return [(who, load_run(self.folders[who])) for who in order_of(index)]
        for position, (who, ms) in enumerate(self.attempt("web_startup", index, measure), 1):
            self.record("web_startup", index, position, who, "first_frame_ms", f"{ms:.1f}")
            self.figures["load"][who].append(ms / 1000)

    def process_pair(self, index, layout):
        results = self.attempt("web_process", index, lambda: process_pair(
            self.folders, index, self.seconds, self.settle, layout))
        for position, who in enumerate(order_of(index), 1):
            idle, trip = results[who]
            self.record("web_process", index, position, who, "idle_cpu_s_per_s", f"{idle:.5f}")
            self.record("web_process", index, position, who, "trip_cpu_s_per_s", f"{trip:.5f}")
            self.figures["idle"][who].append(idle)
            self.figures["trip"][who].append(trip)

    def ratios(self, kind):
        per = self.figures[kind]
        return [ratio(g, t) for g, t in zip(per["game"], per["text_floor"])]

    def rounds(self, section, pair, straddling):
        """The configured pairs of one kind, and more rounds of them while `straddling()`."""
        while True:
            for index in range(self.done[section], self.done[section] + self.pairs):
                pair(index)
                say(f"{section} pair {index + 1} done")
            self.done[section] += self.pairs
            if (self.quick or self.done[section] >= EXTRA_ROUNDS * self.pairs
                    or not straddling()):
                return
            say(f"a {section} interval straddles its target after {self.done[section]} pairs; "
                f"{self.pairs} more")

    def measure(self):
        import browser
        layout = browser.layout(self.args.build / "tools" / "layout" /
                                "klevunya_layout_points.js")
        for name in ("Command1", "Label7"):
            if name not in layout:
                raise RuntimeError(f"no place of {name} from the layout tool")
        if not self.quick:
            for who in PAGES:
                load_run(self.folders[who])
        self.rounds("web_startup", self.startup_pair,
                    lambda: straddles(self.ratios("load"), START_TARGET))
        self.rounds("web_process", lambda i: self.process_pair(i, layout),
                    lambda: straddles(self.ratios("idle"), IDLE_TARGET)
                    or straddles(self.ratios("trip"), TRIP_TARGET))


def say(text):
    print(f"bench/web.py: {text}", file=sys.stderr, flush=True)


def main():
    parser = argparse.ArgumentParser(
        prog="bench/web.py",
        usage="bench/web.py BUILD_WEB [--pairs N] [--seconds S] [--quick] [--rows] [--raw F]")
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--pairs", type=int, default=DEFAULT_PAIRS)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--rows", action="store_true")
    parser.add_argument("--raw", type=pathlib.Path)
    args = parser.parse_args()
    if args.pairs < 1:
        parser.error("--pairs must be a whole number of at least 1")
    if not args.seconds > 0:
        parser.error("--seconds must be more than 0")
    args.build = args.build.resolve()
    if args.raw:
        args.raw = args.raw.resolve()

    started = time.monotonic()
    load_before = " ".join(pathlib.Path("/proc/loadavg").read_text().split()[:3])
    run = Run(args)
    say(f"measuring on {os.cpu_count()} cores, load average {load_before}; " +
        ("quick run." if run.quick else f"{run.pairs} start-up and {run.pairs} process pairs."))
    try:
        run.measure()
    except (RuntimeError, AssertionError, OSError) as error:
        say(f"could not measure: {error}")
        return 1
    except Exception as error:  # Selenium's and Chromium's failures, whatever their type
        say(f"could not measure: {type(error).__name__}: {error}")
        return 1

    table = figure_rows(Table(run.quick), run.figures, run.seconds)
    if not args.rows:
        print("| figure | target | measured: median [interval] | holds |")
        print("|---|---|---|---|")
    print("\n".join(table.rows))
    if not args.rows:
        print()
        stamp = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
        if run.quick:
            print(f"{stamp}, {os.cpu_count()} cores: quick run, figures are not meaningful.")
        else:
            load_after = " ".join(pathlib.Path("/proc/loadavg").read_text().split()[:3])
            cover = {section: summary([1.0] * done)[3] for section, done in run.done.items()}
            print(f"{stamp}, {os.cpu_count()} cores, load average {load_before} before and "
                  f"{load_after} after, {round((time.monotonic() - started) / 60)} minutes. "
                  f"Ratios are per pair: {run.done['web_process']} process pairs (interval ≥ "
                  f"{cover['web_process']} % coverage) and {run.done['web_startup']} start-up "
                  f"pairs (≥ {cover['web_startup']} %), order turning from pair to pair; "
                  f"{run.pairs} configured, more where an interval straddled its target; "
                  f"{run.retries} pairs run again.")
        print(f"Raw figures: {run.raw}")
    return table.exit_status()


if __name__ == "__main__":
    sys.exit(main())
