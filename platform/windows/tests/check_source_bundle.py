#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Qt source that a release publishes beside an edition's download, as
platform/source-bundle.sh makes it, is the source that edition's Qt was built from.

  check_source_bundle.py EDITION QT_PREFIX

The folder holds Debian's source package and qt-build-EDITION.txt, nothing else; the
package's files match the .dsc's checksums and those the text gives, and dpkg-source unpacks
them; the patches the text quotes are the edition's qt-patches, and apply to that tree in
the order it gives; and every Qt feature its configure command turns off or on is off or on
in the Qt built in QT_PREFIX (its mkspecs record them). Run by the Windows suite
(windows.source_bundle) and the browser suite (web.source_bundle).
"""
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[3]


def fail(message):
    sys.exit(f"FAIL: {message}")


def dsc_files(dsc):
    """The files of a .dsc with their SHA-256, from its Checksums-Sha256 field."""
    files, inside = {}, False
    for line in dsc.read_text(encoding="utf-8").splitlines():
        if line.startswith("Checksums-Sha256:"):
            inside = True
        elif inside and line.startswith(" "):
            digest, _, name = line.split()
            files[name] = digest
        else:
            inside = False
    return files


def features(prefix):
    """The features Qt recorded as enabled and disabled in its mkspecs."""
    enabled, disabled = set(), set()
    for pri in prefix.glob("mkspecs/**/*.pri"):
        for line in pri.read_text(encoding="utf-8", errors="replace").splitlines():
            match = re.match(r"\s*QT\.[\w.]+\.(enabled|disabled)_features\s*\+?=(.*)", line)
            if match:
                names = {name.replace("-", "_") for name in match[2].split()}
                (enabled if match[1] == "enabled" else disabled).update(names)
    return enabled, disabled


def main(edition, prefix):
    prefix = pathlib.Path(prefix)
    with tempfile.TemporaryDirectory() as work:
        out = pathlib.Path(work) / "release"
        bundled = subprocess.run([ROOT / "platform/source-bundle.sh", edition, out],
                                 capture_output=True, text=True)
        if bundled.returncode != 0:
            fail(f"platform/source-bundle.sh {edition} failed: {bundled.stderr.strip()}")
        description_name = f"qt-build-{edition}.txt"
        description = (out / description_name).read_text(encoding="utf-8")
        dscs = list(out.glob("qt6-base_*.dsc"))
        if len(dscs) != 1:
            fail(f"the bundle holds {len(dscs)} .dsc files")
        dsc = dscs[0]
        listed = dsc_files(dsc)
        expected = sorted([dsc.name, description_name, *listed])
        held = sorted(path.name for path in out.iterdir())
        if held != expected:
            fail(f"the bundle holds {held}, not {expected}")
        for name, digest in [(dsc.name, None), *listed.items()]:
            actual = hashlib.sha256((out / name).read_bytes()).hexdigest()
            if digest is not None and actual != digest:
                fail(f"{name} does not match the SHA-256 of {dsc.name}")
            if f"{actual}  {name}" not in description:
                fail(f"{description_name} does not give {name} with its SHA-256 {actual}")
        print(f"{dsc.name} and {', '.join(listed)} match the .dsc and {description_name}")

        tree = pathlib.Path(work) / "qtbase"
        unpacked = subprocess.run(["dpkg-source", "-x", dsc, tree], capture_output=True,
                                  text=True)
        if unpacked.returncode != 0:
            fail(f"dpkg-source -x {dsc.name} failed: {unpacked.stderr}")

        names = re.findall(r"^    (\S+\.patch)$", description, re.MULTILINE)
        ours = sorted(path.name for path in (ROOT / f"platform/{edition}/qt-patches").glob("*.patch"))
        if names != ours:
            fail(f"{description_name} applies {names}, not the edition's {ours}")
        # Each patch's text runs from its heading to the next one, or to the end.
        quoted = []
        for name in names:
            heading = f"\n\n{name}\n{'=' * len(name)}\n\n"
            if heading not in description:
                fail(f"{description_name} does not quote {name}")
            at = description.index(heading)
            quoted.append((at, at + len(heading), name))
        quoted.sort()
        for number, (_, body, name) in enumerate(quoted):
            end = quoted[number + 1][0] if number + 1 < len(quoted) else len(description)
            text = description[body:end]
            patch = ROOT / f"platform/{edition}/qt-patches/{name}"
            if text.rstrip("\n") != patch.read_text(encoding="utf-8").rstrip("\n"):
                fail(f"{description_name} quotes {name} otherwise than qt-patches/ holds it")
            applied = subprocess.run(["patch", "-d", tree, "-p1", "--batch", "--forward"],
                                     input=text, capture_output=True, text=True)
            if applied.returncode != 0:
                fail(f"{name} does not apply to the unpacked source: {applied.stdout}")
        print(f"the {len(names)} patches are the edition's and apply in order to the unpacked tree")

        enabled, disabled = features(prefix)
        options = re.findall(r"-DFEATURE_(\w+)=(ON|OFF)", description)
        if not options:
            fail(f"{description_name} gives no -DFEATURE_ option")
        for feature, state in options:
            if state == "OFF" and feature not in disabled:
                fail(f"{description_name} turns {feature} off, but the Qt in {prefix} does "
                     f"not record it as off")
            if state == "ON" and feature not in enabled:
                fail(f"{description_name} turns {feature} on, but the Qt in {prefix} does "
                     f"not record it as on")
        print(f"the {len(options)} features it turns on or off are so in the cached Qt")
    print(f"PASS: the {edition} edition's Qt source bundle is the source its Qt was built from")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("windows", "web"):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
