#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser benchmark's arithmetic on made-up pairs: its median, interval and verdict are
bench/common.sh's to the digit, its rows judge the game against the text floor and not the bare
one, its exit status follows the worst row, its pairs turn their order, and bad usage or a
missing page stops it before anything runs.

Usage: check_web_bench.py
"""
import pathlib
import random
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "bench"))
import web  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def shell_summaries(samples, limit):
    """common.sh's summary line and verdict for each sample, from one bash."""
    script = [f"source {str(ROOT / 'bench' / 'common.sh')!r}"]
    for values in samples:
        listed = " ".join(repr(f"{v:g}") for v in values)
        script.append(f'line=$(summary {listed}); echo "$line $(verdict_of "$line" {limit})"')
    output = subprocess.run(["bash", "-c", "\n".join(script)], check=True, text=True,
                            capture_output=True, timeout=30,
                            env={"PATH": "/usr/bin:/bin"}).stdout.splitlines()
    return [(tuple(float(f) for f in line.split()[:4]), line.split()[4]) for line in output]


# The same figures as common.sh's: small and large samples, ties, values on the target, and
# samples of fewer than six values, whose interval is the whole range.
generator = random.Random(25)
samples = [[1.0], [0.9, 1.2], [1.05, 0.95, 1.03], [5, 4, 3, 4.5, 2], [3, 7, 4],
           [1.03] * 9, [0.99, 1.03, 1.03, 1.031, 1.02, 1.04, 0.98, 1.03, 1.01]]
for n in (6, 8, 9, 10, 11, 12, 17, 20, 27, 40):
    samples.append([round(generator.uniform(0.9, 1.15), 4) for _ in range(n)])
    samples.append([round(generator.choice((0.99, 1.0, 1.03, 1.04)), 4) for _ in range(n)])
for values, (line, verdict) in zip(samples, shell_summaries(samples, 1.03)):
    mine = web.summary(values)
    check(mine == line, f"summary of {values}: {mine}, common.sh says {line}")
    check(web.verdict_of(mine, 1.03) == verdict,
          f"verdict on {values}: {web.verdict_of(mine, 1.03)}, common.sh says {verdict}")

# Nine pairs: the interval is x(2)..x(8), the median x(5).
below = [0.97, 0.98, 0.99, 1.00, 1.00, 1.01, 1.01, 1.02]
check(web.verdict_of(web.summary(below + [1.20]), 1.03) == "yes", "an interval inside: yes")
check(web.verdict_of(web.summary(below[:6] + [1.04, 1.05, 1.20]), 1.03) == "unresolved",
      "an interval across the target with the median inside: unresolved")
check(web.verdict_of(web.summary([0.9, 0.95, 1.0, 1.02, 1.04, 1.05, 1.06, 1.07, 1.2]), 1.03)
      == "no", "a median past the target: no")
check(web.verdict_of(web.summary([1.04] * 9), 1.03) == "no", "an interval past it: no")
check(web.summary(list(range(9)))[:3] == (4, 1, 7), "nine values: x(5) within x(2)..x(8)")


def table_of(game, text_floor, floor, quick=False):
    """The rows of figures made up as nine pairs of constant values per page, every kind
    alike."""
    figures = {kind: {"game": [game] * 9, "text_floor": [text_floor] * 9, "floor": [floor] * 9}
               for kind in ("load", "idle", "trip")}
    return web.figure_rows(web.Table(quick), figures, 10)


# The game 2 % above the text floor and a third above the bare floor holds every target...
holding = table_of(1.02, 1.0, 0.75)
check(holding.exit_status() == 0 and all(r.endswith("| yes |") for r in holding.rows),
      f"the game 2 % above the text floor: {holding.rows}")
check(len(holding.rows) == 3, f"three rows: {holding.rows}")
check("1.020 [1.020, 1.020]" in holding.rows[0] and "bare floor: 1.360 [1.360, 1.360]"
      in holding.rows[0], f"the load row shows both ratios: {holding.rows[0]}")
# ...and the game 20 % above the text floor fails them, however close to the bare floor.
failing = table_of(1.2, 1.0, 1.19)
check(failing.exit_status() == 3 and all(r.endswith("| **no** |") for r in failing.rows),
      f"the game 20 % above the text floor: {failing.rows}")
# A load ratio of 1.08 holds its target, 1.10, where a CPU ratio does not, 1.03.
mixed = table_of(1.08, 1.0, 1.0)
check([r.rsplit("|", 2)[1].strip() for r in mixed.rows] == ["yes", "**no**", "**no**"],
      f"1.08: load holds, CPU does not: {mixed.rows}")
check(mixed.exit_status() == 3, "a row that does not hold: exit status 3")
# Ratios are kept to four decimals, as bench/run.sh keeps them, before they are judged.
check(table_of(1.03004, 1.0, 1.0).exit_status() == 0, "1.03004 judged as 1.0300, which holds")
# One straddling row and none failing: 4; a quick run judges nothing.
straddling = web.Table(False)
straddling.row("a", "b", "c", "yes")
straddling.row("a", "b", "c", "unresolved")
check(straddling.rows[1] == "| a | b | c | unresolved |" and straddling.exit_status() == 4,
      f"unresolved: {straddling.rows}, exit status {straddling.exit_status()}")
straddling.row("a", "b", "c", "no")
check(straddling.exit_status() == 3, "unresolved and no: the failure wins")
quick = table_of(1.5, 1.0, 1.0, quick=True)
check(quick.exit_status() == 0 and all(r.endswith("| (quick) |") for r in quick.rows),
      f"a quick run: {quick.rows}")

# In any three pairs running, each page goes first, second and third once.
for start in range(4):
    for position in range(3):
        seen = sorted(web.order_of(start + i)[position] for i in range(3))
        check(seen == sorted(web.PAGES), f"position {position} from pair {start}: {seen}")

# Bad usage is 2, a build folder without the pages 1, both before any browser starts.
script = str(ROOT / "bench" / "web.py")
with tempfile.TemporaryDirectory() as empty:
    for args, want in ((["--pairs", "0"], 2), (["--seconds", "0"], 2), (["--bogus"], 2),
                       ([], 1)):
        done = subprocess.run([sys.executable, script, empty, *args], capture_output=True,
                              text=True, timeout=30)
        check(done.returncode == want, f"web.py {args}: exit status {done.returncode}, "
              f"{want} expected ({done.stderr.strip()})")
    check(not any(pathlib.Path(empty).iterdir()), "a refused run wrote into the build folder")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
