#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a folder made by tools/release.sh: SHA256SUMS names every download with its right
checksum, and every download carries the one version VERSION: in its name, in the Debian
package's control data and the program's --version, in the source's CMakeLists.txt, in the
version information of the Windows program and installer (also of the program in the zip,
whose folder is named by it), and in the browser page. The sources of what the editions link
keep their own names and versions.

Usage: check-release.py FOLDER VERSION
"""
import hashlib
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile
import zipfile

problems = []


def problem(text):
    problems.append(text)


def pe_versions(data):
    """The ProductVersion and FileVersion strings of a PE file's version information."""
    found = {}
    for key in ("ProductVersion", "FileVersion"):
        pattern = key.encode("utf-16-le") + b"\0\0"
        at = data.find(pattern)
        if at < 0:
            continue
        at += len(pattern)
        at += (4 - at % 4) % 4  # the value starts on a 32-bit boundary
        end = at
        while end + 1 < len(data) and data[end:end + 2] != b"\0\0":
            end += 2
        found[key] = data[at:end].decode("utf-16-le")
    return found


def check_pe(name, data, version):
    versions = pe_versions(data)
    for key in ("ProductVersion", "FileVersion"):
        if versions.get(key) != version:
            problem(f"{name}: {key} is {versions.get(key)!r}, not {version!r}")


def check_deb(path, version):
    control = subprocess.run(["dpkg-deb", "-f", str(path), "Version"], capture_output=True,
                             text=True, check=True).stdout.strip()
    if control != version:
        problem(f"{path.name}: the package's Version is {control!r}")
    with tempfile.TemporaryDirectory() as unpacked:
        subprocess.run(["dpkg-deb", "-x", str(path), unpacked], check=True)
        program = pathlib.Path(unpacked) / "usr/games/klevunya"
        said = subprocess.run([str(program), "--version"], capture_output=True, text=True,
                              timeout=30).stdout
        if version not in said.split():
            problem(f"{path.name}: klevunya --version says {said.strip()!r}")


def check_source(path, version):
    with tarfile.open(path) as archive:
        lists = archive.extractfile(f"klevunya-{version}/CMakeLists.txt").read().decode()
    if not re.search(rf"project\(klevunya VERSION {re.escape(version)}\b", lists):
        problem(f"{path.name}: CMakeLists.txt's project() does not give {version}")


def check_windows_zip(path, version):
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        tops = {name.split("/")[0] for name in names}
        if tops != {f"klevunya-{version}"}:
            problem(f"{path.name}: top folders {sorted(tops)}")
            return
        check_pe(f"{path.name}: klevunya.exe",
                 archive.read(f"klevunya-{version}/klevunya.exe"), version)


def check_web_zip(path, version):
    with zipfile.ZipFile(path) as archive:
        page = archive.read(f"klevunya-{version}-web/index.html").decode()
    said = re.search(r'<meta name="version" content="([^"]*)">', page)
    if not said or said.group(1) != version:
        problem(f"{path.name}: index.html gives version {said and said.group(1)!r}")


def main():
    folder, version = pathlib.Path(sys.argv[1]), sys.argv[2]
    sums = {}
    for line in (folder / "SHA256SUMS").read_text().splitlines():
        digest, name = line.split(maxsplit=1)
        sums[name.lstrip("*")] = digest
    files = sorted(p.name for p in folder.iterdir() if p.is_file() and p.name != "SHA256SUMS")
    if sorted(sums) != files:
        problem(f"SHA256SUMS lists {sorted(sums)}, the folder holds {files}")
    for name in files:
        data = (folder / name).read_bytes()
        if sums.get(name) != hashlib.sha256(data).hexdigest():
            problem(f"{name}: its checksum is not the one in SHA256SUMS")

    checks = {
        f"klevunya_{version}_amd64.deb": check_deb,
        f"klevunya-{version}.tar.gz": check_source,
        f"klevunya-{version}.exe": lambda p, v: check_pe(p.name, p.read_bytes(), v),
        f"klevunya-{version}-setup.exe": lambda p, v: check_pe(p.name, p.read_bytes(), v),
        f"klevunya-{version}-windows-x64.zip": check_windows_zip,
        f"klevunya-{version}-web.zip": check_web_zip,
    }
    for name in files:
        if name in checks:
            checks[name](folder / name, version)
            print(f"checked {name}")
        elif name.startswith("klevunya") and version not in name:
            # The others are the sources of what the editions link, under their own versions.
            problem(f"{name}: its name does not give the version {version}")
    for required in (f"klevunya_{version}_amd64.deb", f"klevunya-{version}.tar.gz"):
        if required not in files:
            problem(f"no {required}")
    for text in problems:
        print(f"tools/check-release.py: {text}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
