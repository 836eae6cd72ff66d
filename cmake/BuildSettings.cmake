# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's two build-time settings, checked once at configure time.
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

if(CheatCode STREQUAL "")
    message(FATAL_ERROR "CheatCode must not be empty: an empty cheat box would pay every millisecond.")
endif()
# The cheat box holds one line, and CMake's cache cuts a value at a line feed when the build
# is configured again, which would change the code behind the player's back.
if(CheatCode MATCHES "[\r\n]")
    message(FATAL_ERROR "CheatCode must be a single line, without line breaks.")
endif()
# The texts the game itself puts into the box, read from the rules' own sources: the box's
# opening text would pay with no typing at all, and what the box shows after paying would
# pay again every millisecond.
foreach(_source IN ITEMS "state.h;CheatBoxText" "cheat.h;CheaterBoxText")
    list(GET _source 0 _file)
    list(GET _source 1 _name)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../game/${_file} _line REGEX "${_name} = \"")
    if(NOT _line MATCHES "${_name} = \"([^\"]*)\"")
        message(FATAL_ERROR "Cannot find the text ${_name} in game/${_file}")
    endif()
    if(CheatCode STREQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "CheatCode must differ from '${CMAKE_MATCH_1}', which the game "
            "itself writes into the cheat box: that code would pay without being typed.")
    endif()
endforeach()

# A bare host name: dot-separated labels of letters, digits and inner hyphens.
set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT WebSiteAddress MATCHES "^${_label}(\\.${_label})*$")
    message(FATAL_ERROR
        "WebSiteAddress must be a bare host name such as example.org "
        "(no scheme, port, path, spaces or quotes); got: '${WebSiteAddress}'")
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

# The game's home page on that site, named wherever the game is described: the software-centre
# entry, the manual page, the Debian package and Windows' Apps & features.
set(KLEVUNYA_HOMEPAGE "https://${WebSiteAddress}/klevunya/")

# Sets OUT to a C++ string literal holding TEXT byte for byte.
function(klevunya_cxx_literal OUT TEXT)
    string(HEX "${TEXT}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    set(${OUT} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
