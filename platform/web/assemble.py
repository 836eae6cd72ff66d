#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the browser edition's self-contained folder: copies the page's files into it, tells
the page the program's size (for its progress), and writes the service worker that keeps this
version, every file with its SHA-256, for offline play.

Usage: assemble.py OUT_DIR PAGE SERVICE_WORKER FILE... [--as NAME=FILE]...
PAGE is the page's index.html, SERVICE_WORKER the template (platform/web/sw.js); each FILE is
copied under its own name, each --as under NAME. The result depends on the files alone.
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import sys

PROGRAM_SUFFIXES = (".js", ".wasm")


def fill_page(page, module, program_bytes):
    """The page, told the program's size and where its service worker is."""
    text = page.read_text(encoding="utf-8")
    marker = f'data-module="{module}"'
    for old, new in [('data-bytes="0"', f'data-bytes="{program_bytes}"'),
                     ('data-service-worker=""', 'data-service-worker="sw.js"')]:
        if text.count(old) != 1 or marker not in text:
            raise SystemExit(f"{page}: no single {old} beside {marker}")
        text = text.replace(old, new)
    return text


def fill_service_worker(template, files):
    """The service worker, its version and file list written in; `files` maps name to bytes."""
    digests = {name: hashlib.sha256(data).hexdigest() for name, data in sorted(files.items())}
    version = hashlib.sha256(
        "".join(f"{name} {digest}\n" for name, digest in digests.items()).encode()).hexdigest()
    text = template.read_text(encoding="utf-8")
    lines = {"const VERSION = 'unassembled';": f"const VERSION = '{version[:16]}';",
             "const FILES = {};": "const FILES = " + json.dumps(digests, indent=2) + ";"}
    for old, new in lines.items():
        if text.count(old) != 1:
            raise SystemExit(f"{template}: no single line {old!r}")
        text = text.replace(old, new)
    return text, version[:16]


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("service_worker", type=pathlib.Path)
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    parser.add_argument("--as", dest="renamed", action="append", default=[])
    parser.add_argument("--module", default="klevunya")
    args = parser.parse_args(argv)

    files = {path.name: path for path in args.files}
    for item in args.renamed:
        name, _, path = item.partition("=")
        files[name] = pathlib.Path(path)
    contents = {name: path.read_bytes() for name, path in files.items()}
    program = sum(len(contents[args.module + suffix]) for suffix in PROGRAM_SUFFIXES)
    contents["index.html"] = fill_page(args.page, args.module, program).encode("utf-8")
    worker, version = fill_service_worker(args.service_worker, contents)

    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    for name, data in sorted(contents.items()):
        (args.out / name).write_bytes(data)
    (args.out / "sw.js").write_text(worker, encoding="utf-8")
    print(f"Browser edition {version}: {len(contents) + 1} files, program {program} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
