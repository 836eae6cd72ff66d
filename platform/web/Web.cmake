# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything the browser build needs beyond the common CMake code: a page for each program,
# the game's self-contained folder with its notices, and the rules' tests run under node.
#
# Included from the top-level CMakeLists.txt when the target is Emscripten, before any target;
# klevunya_web_edition() is called once the game's target exists.

# The download is the program: smallest code, at compile and at link time.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")
# File names that end up in the program (__FILE__) name files of the source tree under a
# neutral /klevunya, as in the Windows build, so that the download does not depend on the
# folder it was built in. The later map wins, and the build folder may lie inside the source
# tree.
add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/klevunya>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=/klevunya/build>")

# The browser's Qt has no Test module and no window system off screen, and its event loop
# cannot nest: of the tests, only the rules' run here.
set(KLEVUNYA_WINDOW_TESTS OFF)
# The tests run under node, listed when ctest runs. This emscripten's runtime fetches the
# wasm with fetch() wherever there is one, and node's own takes no file paths.
find_program(KLEVUNYA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KLEVUNYA_NODE} --no-experimental-fetch)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

set(KLEVUNYA_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# Makes `target` a page of its own in ${PROJECT_BINARY_DIR}/web/<target>/: index.html titled
# `title`, the program's script and wasm, Qt's loader and the icons.
function(klevunya_web_page target title)
    set(dir ${PROJECT_BINARY_DIR}/web/${target})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
    # A static Qt links its image-format plugins by default; the pictures are PNG, which Qt
    # reads without a plugin.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
    # What Qt's loader and plugin call in the program's runtime.
    target_link_options(${target} PRIVATE
        "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16")
    set(KLEVUNYA_PAGE_TITLE "${title}")
    set(KLEVUNYA_PAGE_MODULE "${target}")
    configure_file(${KLEVUNYA_WEB_DIR}/index.html.in ${dir}/index.html @ONLY)
    configure_file(${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js ${dir}/qtloader.js COPYONLY)
    # The tab shows the 16-pixel drawing, or the 32-pixel one on a double-density screen.
    foreach(icon fish-icon-16.png fish-icon-32.png fish-icon.png fish-icon@2x.png)
        configure_file(${PROJECT_SOURCE_DIR}/assets/${icon} ${dir}/${icon} COPYONLY)
    endforeach()
endfunction()

# The game's page, and ${PROJECT_BINARY_DIR}/dist/web/: the page with everything it loads and
# every notice and licence text, for any web server to serve as static files.
function(klevunya_web_edition target)
    # The boxes wait for their answer without a nested event loop, which the browser's event
    # loop cannot run without Asyncify (6 MB more, and two boxes at once hang it).
    target_compile_definitions(klevunya_window PUBLIC KLEVUNYA_BOXES_WITHOUT_NESTED_LOOP)
    klevunya_web_page(${target} "Клевуня")

    set(page ${PROJECT_BINARY_DIR}/web/${target})
    set(dist ${PROJECT_BINARY_DIR}/dist/web)
    set(KLEVUNYA_FONT_LICENCE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH
        "Copyright and licence of the embedded Liberation Sans")
    set(KLEVUNYA_EMSCRIPTEN_LICENCE /usr/share/doc/emscripten/copyright CACHE FILEPATH
        "Copyright and licences of emscripten, whose C and C++ libraries the program holds")
    set(qt_notices ${QT6_INSTALL_PREFIX}/notices)
    if(NOT EXISTS ${qt_notices}/qt-third-party.txt)
        message(FATAL_ERROR "${qt_notices} has no licence texts; build Qt with platform/web/build-qt.sh")
    endif()
    set(licences ${dist}/licenses)
    add_custom_command(OUTPUT ${dist}/index.html
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${dist}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${licences}
        COMMAND ${CMAKE_COMMAND} -E copy ${page}/index.html ${page}/qtloader.js
            ${page}/fish-icon-16.png ${page}/fish-icon-32.png ${page}/fish-icon.png
            ${page}/fish-icon@2x.png
            $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm ${dist}/
        COMMAND ${CMAKE_COMMAND} -E copy ${KLEVUNYA_WEB_DIR}/NOTICES.txt ${dist}/
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
            ${licences}/klevunya-GPL-3.0-or-later.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${KLEVUNYA_FONT_LICENCE}
            ${licences}/LiberationSans-copyright.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${KLEVUNYA_EMSCRIPTEN_LICENCE}
            ${licences}/emscripten-copyright.txt
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${qt_notices} ${licences}
        DEPENDS ${target} ${KLEVUNYA_WEB_DIR}/NOTICES.txt ${KLEVUNYA_FONT_LICENCE}
            ${KLEVUNYA_EMSCRIPTEN_LICENCE}
        COMMENT "Assembling the browser edition in ${dist}")
    add_custom_target(web_dist ALL DEPENDS ${dist}/index.html)
    set(KLEVUNYA_WEB_DIST ${dist} PARENT_SCOPE)
endfunction()
