#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the browser edition's self-contained folder: copies the page's files into it, tells
the page the program's size (for its progress) and its version, and writes the service worker
that keeps this version, every file with its SHA-256, for offline play.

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


def fill(text, where, changes):
    """`text` with each (old, new) of `changes` made, each old found exactly once."""
    for old, new in changes:
        if text.count(old) != 1:
            raise SystemExit(f"{where}: no single {old!r}")
        text = text.replace(old, new)
    return text


def version_of(files):
    """The version: a digest of every file, each under its name; `files` maps name to bytes."""
    return hashlib.sha256("".join(
        f"{name} {hashlib.sha256(data).hexdigest()}\n"
        for name, data in sorted(files.items())).encode()).hexdigest()[:16]


def fill_page(page, module, program_bytes):
    """The page, told the program's size and where its service worker is; its version is
    written in by fill_version."""
    text = page.read_text(encoding="utf-8")
    if f'data-module="{module}"' not in text:
        raise SystemExit(f"{page}: not the page of {module}")
    return fill(text, page, [('data-bytes="0"', f'data-bytes="{program_bytes}"'),
                             ('data-service-worker=""', 'data-service-worker="sw.js"')])


def fill_version(files, template):
    """`files` (name to bytes, the page's version not yet in index.html) with the version
    written into the page, and the service worker listing them all; returns the version."""
    version = version_of(files)
    files = dict(files)
    files["index.html"] = fill(files["index.html"].decode("utf-8"), "index.html", [
        ('<script src="page.js"', f'<script src="page.js?v={version}"'),
        ('data-version=""', f'data-version="{version}"')]).encode("utf-8")
    digests = {name: hashlib.sha256(data).hexdigest() for name, data in sorted(files.items())}
    files["sw.js"] = fill(template.read_text(encoding="utf-8"), template, [
        ("const VERSION = 'unassembled';", f"const VERSION = '{version}';"),
        ("const FILES = {};", "const FILES = " + json.dumps(digests, indent=2) + ";"),
    ]).encode("utf-8")
    return files, version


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
    contents, version = fill_version(contents, args.service_worker)

    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    for name, data in sorted(contents.items()):
        (args.out / name).write_bytes(data)
    print(f"Browser edition {version}: {len(contents)} files, program {program} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
