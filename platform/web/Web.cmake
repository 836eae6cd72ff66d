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
include(${CMAKE_CURRENT_LIST_DIR}/../ThirdParty.cmake)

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

# The game's page, and ${PROJECT_BINARY_DIR}/dist/web/: the page with everything it loads, the
# game's licence (LICENSE.txt) and the notices of the other people's software in it with
# their licence texts (THIRD-PARTY-NOTICES.txt, from platform/third-party.txt), for any web
# server to serve as static files.
function(klevunya_web_edition target)
    # The boxes wait for their answer without a nested event loop, which the browser's event
    # loop cannot run without Asyncify (6 MB more, and two boxes at once hang it).
    target_compile_definitions(klevunya_window PUBLIC KLEVUNYA_BOXES_WITHOUT_NESTED_LOOP)
    klevunya_web_page(${target} "Клевуня")

    set(page ${PROJECT_BINARY_DIR}/web/${target})
    set(dist ${PROJECT_BINARY_DIR}/dist/web)
    set(notices ${PROJECT_BINARY_DIR}/web/THIRD-PARTY-NOTICES.txt)
    klevunya_third_party_notices(web ${KLEVUNYA_WEB_DIR}/notices-intro.txt ${notices})
    set(game_licence ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
    add_custom_command(OUTPUT ${dist}/index.html
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${dist}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
        COMMAND ${CMAKE_COMMAND} -E copy ${page}/index.html ${page}/qtloader.js
            ${page}/fish-icon-16.png ${page}/fish-icon-32.png ${page}/fish-icon.png
            ${page}/fish-icon@2x.png
            $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm
            ${notices} ${dist}/
        COMMAND ${CMAKE_COMMAND} -E copy ${game_licence} ${dist}/LICENSE.txt
        DEPENDS ${target} ${notices} ${game_licence}
        COMMENT "Assembling the browser edition in ${dist}")
    add_custom_target(web_dist ALL DEPENDS ${dist}/index.html)
    set(KLEVUNYA_WEB_DIST ${dist} PARENT_SCOPE)
endfunction()
