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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${WebSiteAddress}/klevunya/")
# Dependencies are read off the libraries the binary really links (needs dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but wanted: the opener the web-site button hands its address to. The font is
# embedded in the binary.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
