#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The third-party notices of the Windows and browser editions, from platform/third-party.txt.

  third-party-notices.py notices EDITION --qt-licences DIR --intro FILE --version VERSION
                         [--set NAME=VALUE...] --out FILE [--depfile FILE]
      writes EDITION's notices (windows or web): the intro, every component of the list
      that the edition holds with its version, licence and copyright, then each licence
      text once. In the intro, lines starting with # are left out and @VERSION@,
      @QT_VERSION@, @QT_DEBIAN_VERSION@ and the names given with --set are filled in.
      LF line ends; Windows.cmake turns them into CRLF.
  third-party-notices.py collect-qt QTBASE_SOURCE OUT
      copies the licence texts of a Qt Base source tree, with its qt_attribution.json
      files, into OUT under their paths in the tree; build-qt.sh keeps them in the Qt cache,
      since the tree itself goes once Qt is built.

It fails, naming the entry, when the list and what it describes disagree: a version that
is not the one Qt's attribution or the installed Debian package gives, a licence text
that is not there, a field it does not know.
"""
import argparse
import configparser
import json
import pathlib
import re
import shutil
import subprocess
import sys
import textwrap

LIST = pathlib.Path(__file__).resolve().parent / "third-party.txt"
EDITIONS = {"windows", "web"}
REQUIRED = {"name", "version", "licence", "editions", "texts"}
OPTIONAL = {"qt-id", "package", "copyright", "part", "part-windows", "part-web"}
WIDTH = 78
# Licence-like file names beside Qt's third-party code, kept whether or not Qt's attribution
# names them (FreeType's FTL.TXT and GPLv2.TXT, which its LICENSE.txt points to).
LICENCE_NAME = re.compile(r"(licen[cs]e|copying|^ftl\.txt$|^gplv2\.txt$)", re.IGNORECASE)


class ListError(Exception):
    pass


def read_text(path):
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    return text.replace("\r\n", "\n").replace("\r", "\n")


def load_list(path=LIST):
    parser = configparser.ConfigParser(interpolation=None, strict=True,
                                       empty_lines_in_values=False)
    parser.optionxform = str
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    components = []
    for id_ in parser.sections():
        fields = dict(parser[id_])
        unknown = set(fields) - REQUIRED - OPTIONAL
        if unknown:
            raise ListError(f"[{id_}]: unknown field(s) {', '.join(sorted(unknown))}")
        missing = REQUIRED - set(fields)
        if missing:
            raise ListError(f"[{id_}]: no {', '.join(sorted(missing))}")
        editions = set(fields["editions"].split())
        if not editions or editions - EDITIONS:
            raise ListError(f"[{id_}]: editions must be windows, web or both, not "
                            f"'{fields['editions']}'")
        components.append({
            "id": id_,
            "name": fields["name"],
            "version": fields["version"],
            "licence": fields["licence"],
            "editions": editions,
            "texts": [line.strip() for line in fields["texts"].splitlines() if line.strip()],
            "qt-id": fields.get("qt-id"),
            "package": fields.get("package"),
            "copyright": [line.strip() for line in fields.get("copyright", "").splitlines()
                          if line.strip()],
            "part": {edition: " ".join(fields.get(f"part-{edition}", fields.get("part", ""))
                                       .split()) for edition in EDITIONS},
        })
    return components


def qt_attributions(folder):
    """Qt's attribution entries by Id, from the qt_attribution.json files under folder."""
    found = {}
    for path in sorted(folder.glob("**/qt_attribution.json")):
        # Qt's files put line breaks inside strings.
        data = json.loads(read_text(path), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            found[entry.get("Id")] = entry
    return found


def upstream_version(package):
    """The upstream part of an installed Debian package's version, without a +dfsg repack."""
    try:
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                                 capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None, None
    upstream = version.split(":", 1)[-1].rsplit("-", 1)[0]
    return version, re.sub(r"[+~]dfsg[0-9]*$", "", upstream)


def text_path(source, qt_licences):
    if source.startswith("qt:"):
        return qt_licences / source[3:]
    path = pathlib.Path(source)
    if not path.is_absolute():
        raise ListError(f"'{source}' is neither qt:PATH nor an absolute path")
    return path


def wrap(text, indent, hanging=""):
    return textwrap.fill(text, WIDTH, initial_indent=indent, subsequent_indent=indent + hanging,
                         break_long_words=False, break_on_hyphens=False)


def notices(args):
    edition = args.edition
    components = [c for c in load_list() if edition in c["editions"]]
    qt_licences = pathlib.Path(args.qt_licences)
    if not (qt_licences / "LICENSES").is_dir():
        raise ListError(f"{qt_licences} holds no Qt licence texts; build Qt with the "
                        f"edition's build-qt.sh, which keeps them there")
    attributions = qt_attributions(qt_licences)
    read = [LIST, pathlib.Path(args.intro), *sorted(qt_licences.glob("**/qt_attribution.json"))]

    texts = []  # [text, heading, [component names]]
    by_content = {}
    debian_versions = {}
    blocks = []
    for component in components:
        where = f"[{component['id']}]"
        copyright_ = component["copyright"]
        if component["qt-id"]:
            entry = attributions.get(component["qt-id"])
            if entry is None:
                raise ListError(f"{where}: Qt's attributions have no Id '{component['qt-id']}'")
            qt_version = (entry.get("Version") or "").strip()
            if qt_version and not component["version"].startswith(qt_version):
                raise ListError(f"{where}: version '{component['version']}', but this Qt's "
                                f"attribution says '{qt_version}'")
            if not copyright_:
                given = entry.get("Copyright") or ""
                if isinstance(given, list):
                    given = "\n".join(given)
                copyright_ = [line.strip() for line in given.splitlines() if line.strip()]
        if component["package"]:
            full, upstream = upstream_version(component["package"])
            if full is None:
                raise ListError(f"{where}: the Debian package {component['package']} is not "
                                f"installed")
            if upstream != component["version"]:
                raise ListError(f"{where}: version '{component['version']}', but "
                                f"{component['package']} {full} is installed")
            debian_versions[component["id"]] = full
        numbers = []
        for source in component["texts"]:
            path = text_path(source, qt_licences)
            if not path.is_file():
                raise ListError(f"{where}: no licence text {path}")
            read.append(path)
            text = read_text(path).strip("\n")
            key = "\n".join(line.rstrip() for line in text.splitlines()).strip()
            if key not in by_content:
                origin = (f"{source[3:]} of Qt's source" if source.startswith("qt:")
                          else f"{source} on the build machine (Debian 12)")
                by_content[key] = len(texts)
                texts.append([text, origin, []])
            number = by_content[key]
            texts[number][2].append(component["name"])
            numbers.append(number + 1)

        # A copyright line that does not fit goes on under itself, indented further.
        lines = [component["name"], wrap(f"Version: {component['version']}", "    ", "  "),
                 wrap(f"Licence: {component['licence']}", "    ", "  ")]
        lines += [wrap(line, "    ", "  ") for line in copyright_]
        part = component["part"][edition]
        if part:
            lines.append(wrap(part[0].upper() + part[1:] + ".", "    "))
        if numbers:
            lines.append(wrap("Licence text" + ("s" if len(numbers) > 1 else "") + ": " +
                              ", ".join(f"[{n}]" for n in numbers), "    "))
        blocks.append("\n".join(lines))

    qtbase = next((c for c in components if c["id"] == "qtbase"), None)
    values = dict(item.split("=", 1) for item in args.set)
    values |= {
        "VERSION": args.version,
        "QT_VERSION": qtbase["version"] if qtbase else "",
        "QT_DEBIAN_VERSION": debian_versions.get("qtbase", ""),
    }
    intro = read_text(pathlib.Path(args.intro))
    intro = "\n".join(line for line in intro.splitlines() if not line.startswith("#"))
    intro = re.sub(r"@([A-Z_]+)@", lambda m: values.get(m.group(1), m.group(0)), intro)
    if re.search(r"@[A-Z_]+@", intro):
        raise ListError(f"{args.intro}: unknown placeholder {re.search(r'@[A-Z_]+@', intro)[0]}")
    # Paragraphs filled in anew, now that the values have changed their lines' lengths; a
    # title of a line or two stays as it is.
    paragraphs = []
    for paragraph in re.split(r"\n\s*\n", intro.strip("\n")):
        lines = paragraph.splitlines()
        if len(lines) > 2 or any(len(line) > WIDTH for line in lines):
            paragraph = wrap(" ".join(lines), "")
        paragraphs.append(paragraph)
    intro = "\n\n".join(paragraphs)

    rule = "=" * WIDTH
    out = [intro.strip("\n"), "", "", "COMPONENTS", rule, ""]
    out += [block + "\n" for block in blocks]
    out += ["", "LICENCE TEXTS", rule, ""]
    for number, (text, origin, names) in enumerate(texts, 1):
        out += ["-" * WIDTH, f"[{number}] from {origin}",
                wrap("for " + ", ".join(dict.fromkeys(names)), "    "), "-" * WIDTH, "",
                text, "", ""]
    result = "\n".join(out).rstrip("\n") + "\n"
    pathlib.Path(args.out).write_text(result, encoding="utf-8")
    if args.depfile:
        escape = lambda p: str(p).replace(" ", "\\ ")
        pathlib.Path(args.depfile).write_text(
            f"{escape(args.out)}: " +
            " \\\n  ".join(escape(p) for p in read) + "\n", encoding="utf-8")


def collect_qt(args):
    source, out = pathlib.Path(args.source), pathlib.Path(args.out)
    wanted = set((source / "LICENSES").glob("*.txt"))
    for path in source.glob("src/**/qt_attribution.json"):
        wanted.add(path)
        data = json.loads(read_text(path), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            for name in (entry.get("LicenseFile") or "").split(","):
                if name.strip():
                    wanted.add((path.parent / name.strip()).resolve())
    for path in source.glob("src/3rdparty/**/*"):
        if path.is_file() and LICENCE_NAME.search(path.name):
            wanted.add(path)
    source = source.resolve()
    for path in sorted(wanted):
        path = path.resolve()
        if not path.is_file():
            continue
        target = out / path.relative_to(source)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    write = commands.add_parser("notices")
    write.add_argument("edition", choices=sorted(EDITIONS))
    write.add_argument("--qt-licences", required=True)
    write.add_argument("--intro", required=True)
    write.add_argument("--version", required=True)
    write.add_argument("--set", action="append", default=[], metavar="NAME=VALUE")
    write.add_argument("--out", required=True)
    write.add_argument("--depfile")
    collect = commands.add_parser("collect-qt")
    collect.add_argument("source")
    collect.add_argument("out")
    args = parser.parse_args()
    try:
        notices(args) if args.command == "notices" else collect_qt(args)
    except ListError as error:
        sys.exit(f"third-party-notices.py: {LIST.name}: {error}")


if __name__ == "__main__":
    main()
