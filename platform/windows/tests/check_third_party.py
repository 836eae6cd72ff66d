#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every library whose marks are in the built program has its entry in platform/third-party.txt
for that edition, and the edition's notices name every entry.

  check_third_party.py EDITION LIST NOTICES PROGRAM... [--symbols NM FILE] [--says TEXT]...
                        [--page HTML]

The marks of each library this knows: strings that only its code holds (looked for as bytes,
and as UTF-16 in either byte order), names of its functions and data among the symbols that
NM lists of FILE (for Windows, the separate debug file of the stripped klevunya.exe), and
text inside the gzip streams of the program (Qt's compressed MIME database). The browser
edition's program has no symbols; its check is by strings alone, and finds less.

--says names a text the notices must hold (where the source is); --page a web page whose
links to files beside it must find them (the browser page's link to the notices).

Libraries the editions do not hold have their marks here too (libjpeg, the fonts Qt brings
for the browser, GoogleTest...), so that one a change pulls in fails the check until it is
listed. Run by the Windows suite (windows.third_party) and the browser suite
(web.third_party).
"""
import configparser
import pathlib
import re
import subprocess
import sys
import zlib

# id in third-party.txt: {edition: {"strings": [...], "symbols": [regex...], "gzip": [...]}}
MARKS = {
    "qtbase": {
        "windows": {"strings": ["QWidget::paintEngine: Should no longer be called"],
                    "symbols": [r"^_ZN7QWidget"]},
        "web": {"strings": ["QWidget::setTabOrder: 'first' and 'second' must be in the same"]},
    },
    "qt-entrypoint": {"windows": {"symbols": [r"^WinMain$"]}},
    "qt-wasm": {"web": {"strings": ["QWasmCompositor", "qtResizeContainerElement"]}},
    "zlib": {
        "windows": {"strings": ["incorrect header check", "invalid distance too far back"],
                    "symbols": [r"^z_inflate", r"^z_deflate"]},
        "web": {"strings": ["incorrect header check", "invalid distance too far back"]},
    },
    "libpng": {
        "windows": {"strings": ["libpng version", "libpng does not support"],
                    "symbols": [r"^png_create_read_struct$"]},
        "web": {"strings": ["libpng version", "libpng does not support"]},
    },
    "freetype": {
        "windows": {"strings": ["autofitter", "pshinter"], "symbols": [r"^FT_Init_FreeType$"]},
        "web": {"strings": ["autofitter", "pshinter"]},
    },
    "freetype-zlib": {"windows": {"symbols": [r"^FT_Gzip_", r"ft_gzip_"]}},
    "freetype-bdf": {
        "windows": {"strings": ["_XFREE86_GLYPH_RANGES"], "symbols": [r"^BDF_Face_Init$"]},
        "web": {"strings": ["_XFREE86_GLYPH_RANGES"]},
    },
    "freetype-pcf": {"windows": {"symbols": [r"^PCF_Face_Init$"]}},
    "harfbuzz": {
        "windows": {"strings": ["HB_OPTIONS"], "symbols": [r"^hb_buffer_create$"]},
        "web": {"strings": ["HB_OPTIONS"]},
    },
    "pcre2": {
        "windows": {"strings": ["NO_DOTSTAR_ANCHOR"], "symbols": [r"^pcre2_compile_16$"]},
        "web": {"strings": ["NO_DOTSTAR_ANCHOR"]},
    },
    "pcre2-sljit": {
        "windows": {"strings": ["little endian + unaligned"], "symbols": [r"sljit_"]},
        "web": {"strings": ["little endian + unaligned"]},
    },
    "double-conversion": {"windows": {"symbols": [r"double_conversion"]}},
    "md4c": {"windows": {"symbols": [r"^md_parse$"]}},
    "tinycbor": {"windows": {"symbols": [r"preparse_value", r"^cbor_encoder_"]}},
    "easing": {"windows": {"symbols": [r"easeOutBounce", r"easeInElastic"]}},
    "siphash": {"windows": {"symbols": [r"siphash"]}},
    "sha3-keccak": {"windows": {"symbols": [r"KeccakPermutation", r"KeccakF"]}},
    "rfc6234": {"windows": {"symbols": [r"SHA384_512", r"SHA512Reset", r"SHA384_H0"]}},
    "blake2": {"windows": {"symbols": [r"blake2[bs]_"]}},
    "sha1": {"windows": {"symbols": [r"sha1ProcessChunk", r"Sha1State"]}},
    "md5": {"windows": {"symbols": [r"MD5Transform"]}},
    "md4": {"windows": {"symbols": [r"md4_context"]}},
    "unicode-ucd": {"windows": {"symbols": [r"QUnicodeTables"]}},
    # Austrian German's January, from the locale data.
    "unicode-cldr": {
        "windows": {"strings": ["Jänner"], "symbols": [r"_ZL11locale_data"]},
        "web": {"strings": ["Jänner"]},
    },
    "grayraster": {"windows": {"symbols": [r"qt_ft_grays_raster", r"qt_ft_outline_"]}},
    "smooth-scaling": {"windows": {"symbols": [r"qSmoothScaleImage", r"qt_qimageScale"]}},
    "xserverhelper": {"windows": {"symbols": [r"miRegionOp", r"miCoalesce"]}},
    "icc-srgb": {
        "windows": {"strings": ["Copyright International Color Consortium, 2015"]},
        "web": {"strings": ["Copyright International Color Consortium, 2015"]},
    },
    "mime-database": {
        "windows": {"symbols": [r"^mimetype_database$"],
                    "gzip": ["freedesktop.org/standards/shared-mime-info"]},
        "web": {"gzip": ["freedesktop.org/standards/shared-mime-info"]},
    },
    "liberation-sans": {
        "windows": {"strings": ["Digitized data copyright (c) 2010 Google Corporation"]},
        "web": {"strings": ["Digitized data copyright (c) 2010 Google Corporation"]},
    },
    "libstdc++": {"windows": {"strings": ["__gnu_cxx::__concurrence_lock_error"],
                              "symbols": [r"^_ZNSt6locale"]}},
    "libgcc": {"windows": {"symbols": [r"^_Unwind_Resume$", r"^___chkstk_ms$"]}},
    "mingw-w64-crt": {"windows": {"strings": ["Mingw-w64 runtime failure"],
                                  "symbols": [r"^__mingw_"]}},
    "winpthreads": {"windows": {"strings": ["mingw-w64-libraries/winpthreads"],
                                "symbols": [r"^pthread_mutex_lock$"]}},
    "emscripten": {"web": {"strings": ["emscripten_set_main_loop"]}},
    "musl": {"web": {"strings": ["No error information", "Illegal byte sequence"]}},
    "libc++": {"web": {"strings": ["std::__libcpp_tls_create"]}},
    # Not in either edition: their marks are here to catch them coming in.
    "libjpeg": {
        "windows": {"strings": ["Bogus marker length", "JPEGMEM"], "symbols": [r"^jpeg_"]},
        "web": {"strings": ["Bogus marker length", "JPEGMEM"]},
    },
    "dejavu-and-vera-fonts": {
        "windows": {"strings": ["Copyright (c) 2003 by Bitstream, Inc."]},
        "web": {"strings": ["Copyright (c) 2003 by Bitstream, Inc."]},
    },
    "pixman": {"windows": {"symbols": [r"pixman_"]}},
    "forkfd": {"windows": {"symbols": [r"forkfd"]}},
    "vulkan-memory-allocator": {"windows": {"symbols": [r"VmaAllocator", r"^vmaCreate"]}},
    "aglfn": {"windows": {"symbols": [r"unicode_to_agl_map"]}},
    "googletest": {
        "windows": {"strings": ["--gtest_filter"], "symbols": [r"testing8internal"]},
        "web": {"strings": ["--gtest_filter"]},
    },
}
# Found in any build of the game; not finding them means the check looks at the wrong file
# or has lost its eyes.
ALWAYS = {"windows": ["qtbase", "libstdc++", "liberation-sans"], "web": ["qtbase", "musl"]}


def forms(text):
    return [text.encode(), text.encode("utf-16-le"), text.encode("utf-16-be")]


def gzip_payloads(data):
    """The decompressed contents of every gzip stream in data."""
    start = 0
    while (start := data.find(b"\x1f\x8b\x08", start)) >= 0:
        try:
            decompressor = zlib.decompressobj(31)
            payload = decompressor.decompress(data[start:], 256 << 20)
            if decompressor.eof:
                yield payload
        except zlib.error:
            pass
        start += 1


def take(argv, option, count):
    """The values of each use of option (count of them a use), and argv without them."""
    values = []
    while option in argv:
        at = argv.index(option)
        values.append(argv[at + 1:at + 1 + count])
        argv = argv[:at] + argv[at + 1 + count:]
    return values, argv


def main(argv):
    symbols_of, argv = take(argv, "--symbols", 2)
    says, argv = take(argv, "--says", 1)
    pages, argv = take(argv, "--page", 1)
    nm, symbol_file = symbols_of[0] if symbols_of else (None, None)
    edition, list_path, notices_path, *programs = argv
    if edition not in ("windows", "web") or not programs:
        sys.exit(__doc__)

    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(list_path, encoding="utf-8")
    listed = {id_: set(parser[id_].get("editions", "").split()) for id_ in parser.sections()}
    names = {id_: parser[id_].get("name", id_) for id_ in parser.sections()}

    contents = [pathlib.Path(program).read_bytes() for program in programs]
    symbols = []
    if symbol_file:
        output = subprocess.run([nm, "-P", "--defined-only", symbol_file], check=True,
                                capture_output=True, text=True).stdout
        symbols = [line.split()[0] for line in output.splitlines() if line.strip()]
        if len(symbols) < 1000:
            sys.exit(f"FAIL: {nm} lists only {len(symbols)} symbols of {symbol_file}")
    payloads = [payload for data in contents for payload in gzip_payloads(data)]

    found = {}
    for id_, by_edition in MARKS.items():
        marks = by_edition.get(edition, {})
        for text in marks.get("strings", []):
            if any(form in data for form in forms(text) for data in contents):
                found.setdefault(id_, f"string '{text}'")
        for pattern in marks.get("symbols", []):
            hit = next((name for name in symbols if re.search(pattern, name)), None)
            if hit:
                found.setdefault(id_, f"symbol {hit}")
        for text in marks.get("gzip", []):
            if any(form in payload for form in forms(text) for payload in payloads):
                found.setdefault(id_, f"'{text}' in a gzip stream")

    failures = []
    for id_ in ALWAYS[edition]:
        if id_ not in found:
            failures.append(f"no mark of {id_} in {', '.join(programs)}: not the game, or "
                            f"the marks are stale")
    for id_, how in sorted(found.items()):
        if id_ not in listed:
            failures.append(f"{id_} is in the program ({how}), but {list_path} has no "
                            f"entry [{id_}]")
        elif edition not in listed[id_]:
            failures.append(f"{id_} is in the program ({how}), but its entry in {list_path} "
                            f"does not name the {edition} edition")
        else:
            print(f"listed: {id_}, found by {how}")

    # The notices hold every entry of the edition, found here or not, each opening with its
    # name on a line of its own.
    notices = pathlib.Path(notices_path).read_text(encoding="utf-8-sig")
    lines = set(notices.splitlines())
    for id_, editions in listed.items():
        if edition in editions:
            if names[id_] not in lines:
                failures.append(f"{notices_path} does not name {names[id_]} ([{id_}])")
            elif id_ not in found:
                print(f"listed, no mark looked for or found: {id_}")

    for (text,) in says:
        if text not in notices:
            failures.append(f"{notices_path} does not say '{text}'")
    for (page,) in pages:
        html = pathlib.Path(page).read_text(encoding="utf-8")
        for target in re.findall(r'href="([^":/?#]+)"', html):
            if not (pathlib.Path(page).parent / target).is_file():
                failures.append(f"{page} links to {target}, which is not beside it")
            else:
                print(f"{pathlib.Path(page).name} links to {target}, which is there")

    if not symbol_file:
        print("(no symbols given: strings and compressed text only)")
    if failures:
        for failure in failures:
            print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS: {len(found)} libraries found in the {edition} edition, each listed; "
          f"the notices name all {sum(edition in e for e in listed.values())} entries")


if __name__ == "__main__":
    main(sys.argv[1:])
