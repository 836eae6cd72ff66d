# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules: the game, its desktop entry, icons and software-centre entry; then packaging.
#
# Included from the top-level CMakeLists.txt once the game's target exists; the checks of
# the installation are in tests/install.

# The game's licence, as the software centre shows it; the metainfo itself is CC0-1.0.
set(KLEVUNYA_PROJECT_LICENSE "GPL-3.0-or-later")

if(TARGET klevunya)
    get_target_property(KLEVUNYA_EXEC klevunya OUTPUT_NAME)
    if(NOT KLEVUNYA_EXEC)
        set(KLEVUNYA_EXEC klevunya)
    endif()

    # The X11 window class, which Qt takes from the application name the window sets.
    set(KLEVUNYA_WM_CLASS klevunya)

    set(_klevunya_data ${PROJECT_BINARY_DIR}/desktop)
    set(KLEVUNYA_DESKTOP_FILE ${_klevunya_data}/${KLEVUNYA_APP_ID}.desktop)
    set(KLEVUNYA_METAINFO_FILE ${_klevunya_data}/${KLEVUNYA_APP_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/app/desktop/klevunya.desktop.in
        ${KLEVUNYA_DESKTOP_FILE} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/app/desktop/klevunya.metainfo.xml.in
        ${KLEVUNYA_METAINFO_FILE} @ONLY)

    install(TARGETS klevunya RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The manual page, in the games section and compressed as Debian asks.
    set(_klevunya_man ${PROJECT_BINARY_DIR}/man/klevunya.6.gz)
    configure_file(${PROJECT_SOURCE_DIR}/app/desktop/klevunya.6.in
        ${PROJECT_BINARY_DIR}/man/klevunya.6 @ONLY)
    execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/man/klevunya.6
        OUTPUT_FILE ${_klevunya_man} RESULT_VARIABLE _gzip_result)
    if(NOT _gzip_result EQUAL 0)
        message(FATAL_ERROR "gzip failed on the manual page")
    endif()
    install(FILES ${_klevunya_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${KLEVUNYA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KLEVUNYA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # Each icon size the artwork provides, as "<hicolor size folder>=<picture>". The theme has
    # no 20-pixel folder; that drawing serves Windows at 125 %.
    set(_klevunya_icons
        "16x16=fish-icon-16.png"
        "24x24=fish-icon-24.png"
        "32x32=fish-icon-32.png"
        "48x48=fish-icon.png"
        "96x96=fish-icon@2x.png"
        "256x256=fish-icon-256.png")
    foreach(entry IN LISTS _klevunya_icons)
        string(REPLACE "=" ";" entry "${entry}")
        list(GET entry 0 size)
        list(GET entry 1 picture)
        # The window's own icons, drawn for each size up to 48 pixels, must be there; the
        # larger ones are looked for when installing, so artwork added later needs no
        # reconfigure.
        set(optional OPTIONAL)
        if(size MATCHES "^(16x16|24x24|32x32|48x48)$")
            set(optional)
        endif()
        install(FILES ${PROJECT_SOURCE_DIR}/assets/${picture} ${optional}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
            RENAME ${KLEVUNYA_APP_ID}.png)
    endforeach()

    include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
endif()
