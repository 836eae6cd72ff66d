# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the game, built with `cpack -G DEB` from the install rules.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klevunya)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Klevunya developers")
set(CPACK_PACKAGE_CONTACT "The Klevunya developers <klevunya@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small fishing game with a Russian interface")
# Debian's long description: lines of at most 80 characters; no semicolons (CMake lists).
set(CPACK_PACKAGE_DESCRIPTION "Klevunya (Клевуня) is a one-window desktop game about fishing. Every 300 ms
one of ten fish pops up over an underwater reef and a worm is used up. Click
the five fish that bite to catch them, sell the catch, buy worms and salt, and
dry fish into vobla to sell at a better price.")
set(CPACK_STRIP_FILES ON)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KLEVUNYA_HOMEPAGE}")
# Dependencies are read off the libraries the binary really links (needs dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but wanted: the opener the web-site button hands its address to, and Qt's
# Wayland plugin, without which the game runs through XWayland on a Wayland desktop. The font
# is embedded in the binary.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

# The machine-readable copyright file and the changelog, where Debian wants them. The
# embedded font's copyright and licence are taken from its own Debian package.
set(KLEVUNYA_FONT_COPYRIGHT_FILE /usr/share/doc/fonts-liberation2/copyright)
file(READ ${KLEVUNYA_FONT_COPYRIGHT_FILE} _font_copyright)
string(REGEX MATCH "\nCopyright:[^\n]*\n( [^\n]*\n)*License: [^\n]*\n( [^\n]*\n)*"
    KLEVUNYA_FONT_COPYRIGHT "${_font_copyright}")
string(STRIP "${KLEVUNYA_FONT_COPYRIGHT}" KLEVUNYA_FONT_COPYRIGHT)
if(NOT KLEVUNYA_FONT_COPYRIGHT)
    message(FATAL_ERROR "No copyright and licence paragraph in ${KLEVUNYA_FONT_COPYRIGHT_FILE}")
endif()
set(_klevunya_doc ${PROJECT_BINARY_DIR}/debian-doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${_klevunya_doc}/copyright @ONLY)
# Compressed as Debian asks: the strongest level, no name or time stamp inside.
set(_klevunya_changelog ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_klevunya_changelog})
execute_process(COMMAND gzip -9 -n -c ${_klevunya_changelog}
    OUTPUT_FILE ${_klevunya_doc}/changelog.gz RESULT_VARIABLE _gzip_result)
if(NOT _gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${_klevunya_changelog}")
endif()
install(FILES ${_klevunya_doc}/copyright ${_klevunya_doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian keeps games in /usr/games; the desktop entry finds the game on the PATH either way.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/games-dir.cmake)

include(CPack)
