# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's two build-time settings, checked once at configure time for what they are on
# their own; the compiler checks the code against the game's own facts.
#
# Both end up in generated C++ headers; klevunya_cxx_literal() turns any text
# into an escaped string literal, so nothing typed here can change the code.

# Reverse-DNS id of the desktop entry, icons and software-centre entry, under a reserved
# example domain so it claims no one else's name; the window reports it to the desktop.
set(KLEVUNYA_APP_ID "org.example.klevunya")

set(CheatCode "udochka7531" CACHE STRING
    "Text that pays 1000 dollars when typed into the cheat box")
set(WebSiteAddress "example.org" CACHE STRING
    "Bare host name that the web-site button opens over https")

# Reads TEXT's bytes as UTF-8: sets ${OUT}_VALID, and for valid text ${OUT}_CONTROL (whether
# it holds a C0 or C1 control character or DEL).
function(klevunya_utf8_facts OUT TEXT)
    # CMake's strings go by bytes, so the walk is over their hex, one "xx " for each byte;
    # the space keeps every pattern below on byte boundaries.
    string(HEX "${TEXT}" hex)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    set(tail "[89ab][0-9a-f] ")
    # The well-formed sequences; the narrowed second bytes keep out overlong forms, the
    # UTF-16 surrogates D800..DFFF and anything past U+10FFFF.
    set(sequences
        "[0-7][0-9a-f] "
        "c[2-9a-f] ${tail}" "d[0-9a-f] ${tail}"
        "e0 [ab][0-9a-f] ${tail}" "e[1-9a-cef] ${tail}${tail}" "ed [89][0-9a-f] ${tail}"
        "f0 [9ab][0-9a-f] ${tail}${tail}" "f[1-3] ${tail}${tail}${tail}"
        "f4 8[0-9a-f] ${tail}${tail}")
    list(JOIN sequences "|" sequence)
    # Each sequence starts where the one before ended, so the text is valid when they take
    # up every byte.
    string(REGEX REPLACE "${sequence}" "" rest "${bytes}")
    if(NOT rest STREQUAL "")
        set(${OUT}_VALID FALSE PARENT_SCOPE)
        return()
    endif()
    set(${OUT}_VALID TRUE PARENT_SCOPE)
    if(bytes MATCHES "(^| )([01][0-9a-f]|7f|c2 [89][0-9a-f]) ")
        set(${OUT}_CONTROL TRUE PARENT_SCOPE)
    else()
        set(${OUT}_CONTROL FALSE PARENT_SCOPE)
    endif()
endfunction()

# First, since every later message would be about a value the packager did not mean: CMake's
# -D drops trailing spaces (leading ones and those of a preset or a -C script stay), and
# nobody can see a space at either end of the box.
if(CheatCode MATCHES "^ | $")
    message(FATAL_ERROR "CheatCode must not begin or end with a space: nobody could see it "
        "in the cheat box, and CMake's -D silently drops a trailing one, so the code built "
        "would differ from the code given. Keep spaces inside the code only.")
endif()
if(CheatCode STREQUAL "")
    message(FATAL_ERROR "CheatCode must not be empty: an empty cheat box would pay every millisecond.")
endif()
# The cheat box holds one line, and CMake's cache cuts a value at a line feed when the build
# is configured again, which would change the code behind the player's back.
if(CheatCode MATCHES "[\r\n]")
    message(FATAL_ERROR "CheatCode must be a single line, without line breaks.")
endif()
# The game compares the code with the box's text as Qt gives it, always well-formed UTF-8.
klevunya_utf8_facts(_code "${CheatCode}")
if(NOT _code_VALID)
    message(FATAL_ERROR "CheatCode is not valid UTF-8 (a byte of another encoding such as "
        "Latin-1, an encoded surrogate or an overlong form): the cheat box only ever holds "
        "UTF-8, so no one could enter this code. Give the code as UTF-8 text.")
endif()
if(_code_CONTROL)
    message(FATAL_ERROR "CheatCode must not hold control characters (such as tab, escape or "
        "delete): the cheat box takes none of them from the keyboard, so the code could only "
        "be pasted, never typed.")
endif()
# What the code must not be for the game's own sake (the texts the game writes into the cheat
# box, and the box's length) is the C++'s to know: static_asserts beside those facts check the
# code compiled in (game/cheat.h, window/cheat_box.h).

# A bare host name: dot-separated labels of letters, digits and inner hyphens.
set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT WebSiteAddress MATCHES "^${_label}(\\.${_label})*$")
    message(FATAL_ERROR
        "WebSiteAddress must be a bare host name such as example.org "
        "(no scheme, port, path, spaces, quotes or final dot); got: '${WebSiteAddress}'")
endif()
string(LENGTH "${WebSiteAddress}" _len)
if(_len GREATER 253)
    message(FATAL_ERROR "WebSiteAddress is longer than a host name may be (253 characters).")
endif()
# Browsers read a host whose last part is a number (all digits, or 0x and hex digits) as an
# IPv4 address: 0x7f000001 is 127.0.0.1.
string(REGEX MATCH "[^.]*$" _last "${WebSiteAddress}")
if(_last MATCHES "^[0-9]+$" OR _last MATCHES "^0[xX][0-9A-Fa-f]*$")
    message(FATAL_ERROR "WebSiteAddress must be a host name, not a number or an IP address, "
        "which browsers would read as one: '${WebSiteAddress}'")
endif()
string(REPLACE "." ";" _labels "${WebSiteAddress}")
foreach(_part IN LISTS _labels)
    string(LENGTH "${_part}" _len)
    if(_len GREATER 63)
        message(FATAL_ERROR
            "WebSiteAddress has a part longer than a host name allows (63 characters): '${_part}'")
    endif()
endforeach()

# Names that never reach a public site: the player's own machine (localhost), names private
# networks use (local for mDNS, home.arpa, internal, lan, localdomain and the never delegated
# home and corp), and the names reserved for tests and documentation (test, invalid, example)
# or for other networks (onion, alt). Second-level names such as example.org are public.
string(TOLOWER "${WebSiteAddress}" _host)
foreach(_reserved IN ITEMS localhost local home.arpa internal lan localdomain home corp
                           test invalid example onion alt)
    string(REPLACE "." "\\." _pattern "${_reserved}")
    if(_host MATCHES "(^|\\.)${_pattern}$")
        message(FATAL_ERROR "WebSiteAddress must be a public host name, but '${WebSiteAddress}' "
            "is or ends in '${_reserved}', a reserved name that no public web site has: the "
            "button would open the player's own machine, a device on the player's network, "
            "or nothing.")
    endif()
endforeach()
# A single name is looked up on the player's own network, or completed by its search domain.
if(NOT _host MATCHES "\\.")
    message(FATAL_ERROR "WebSiteAddress must be a public host name of at least two parts, such "
        "as example.org: a single name like '${WebSiteAddress}' is looked up on the player's "
        "own network, so the button would open a device there.")
endif()
# The game's home page on that site, named wherever the game is described: the software-centre
# entry, the manual page, the Debian package and Windows' Apps & features.
set(KLEVUNYA_HOMEPAGE "https://${WebSiteAddress}/klevunya/")

# Sets OUT to a C++ string literal holding TEXT byte for byte.
function(klevunya_cxx_literal OUT TEXT)
    string(HEX "${TEXT}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    set(${OUT} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
