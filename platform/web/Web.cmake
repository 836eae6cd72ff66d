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

# The tab's icons: the 16-pixel drawing, or the 32-pixel one on a double-density screen.
set(KLEVUNYA_PAGE_ICONS fish-icon-16.png fish-icon-32.png fish-icon.png fish-icon@2x.png)
# The installed app's: a phone's home screen and the browser's app list.
set(KLEVUNYA_APP_ICONS fish-icon-192.png fish-icon-512.png)

# Makes `target` a page of its own in ${PROJECT_BINARY_DIR}/web/<target>/: index.html titled
# `title`, with `head` (more of the page's head) if given, the page's script, the program's
# script and wasm, and the icons.
function(klevunya_web_page target title)
    set(dir ${PROJECT_BINARY_DIR}/web/${target})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
    # A static Qt links its image-format plugins by default; the pictures are PNG, which Qt
    # reads without a plugin.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
    # What the page and Qt's plugin call in the program's runtime.
    target_link_options(${target} PRIVATE
        "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16")
    set(KLEVUNYA_PAGE_TITLE "${title}")
    set(KLEVUNYA_PAGE_MODULE "${target}")
    set(KLEVUNYA_PAGE_HEAD "${ARGN}")
    configure_file(${KLEVUNYA_WEB_DIR}/index.html.in ${dir}/index.html @ONLY)
    configure_file(${KLEVUNYA_WEB_DIR}/page.js ${dir}/page.js COPYONLY)
    foreach(icon ${KLEVUNYA_PAGE_ICONS})
        configure_file(${PROJECT_SOURCE_DIR}/assets/${icon} ${dir}/${icon} COPYONLY)
    endforeach()
endfunction()

# The game's page, installable as an app, and ${PROJECT_BINARY_DIR}/dist/web/: the page with
# everything it loads, the service worker that keeps it for offline play, the game's licence
# (LICENSE.txt) and the notices of the other people's software in it with their licence texts
# (THIRD-PARTY-NOTICES.txt, from platform/third-party.txt), for any web server to serve as
# static files.
function(klevunya_web_edition target)
    # The boxes wait for their answer without a nested event loop, which the browser's event
    # loop cannot run without Asyncify (6 MB more, and two boxes at once hang it).
    target_compile_definitions(klevunya_window PUBLIC KLEVUNYA_BOXES_WITHOUT_NESTED_LOOP)
    klevunya_web_page(${target} "Клевуня"
        "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"fish-icon-192.png\">")

    set(page ${PROJECT_BINARY_DIR}/web/${target})
    configure_file(${KLEVUNYA_WEB_DIR}/manifest.webmanifest ${page}/manifest.webmanifest COPYONLY)
    foreach(icon ${KLEVUNYA_APP_ICONS})
        configure_file(${PROJECT_SOURCE_DIR}/assets/${icon} ${page}/${icon} COPYONLY)
    endforeach()
    set(dist ${PROJECT_BINARY_DIR}/dist/web)
    set(notices ${PROJECT_BINARY_DIR}/web/THIRD-PARTY-NOTICES.txt)
    klevunya_third_party_notices(web ${KLEVUNYA_WEB_DIR}/notices-intro.txt ${notices})
    set(game_licence ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
    set(files ${page}/page.js ${page}/manifest.webmanifest ${notices})
    foreach(icon ${KLEVUNYA_PAGE_ICONS} ${KLEVUNYA_APP_ICONS})
        list(APPEND files ${page}/${icon})
    endforeach()
    # The program's two files come with its target.
    set(program $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm)
    add_custom_command(OUTPUT ${dist}/index.html ${dist}/sw.js
        COMMAND ${KLEVUNYA_PYTHON} ${KLEVUNYA_WEB_DIR}/assemble.py ${dist} ${page}/index.html
            ${KLEVUNYA_WEB_DIR}/sw.js ${program} ${files} --as LICENSE.txt=${game_licence}
            --module ${target}
        DEPENDS ${target} ${files} ${page}/index.html ${game_licence}
            ${KLEVUNYA_WEB_DIR}/assemble.py ${KLEVUNYA_WEB_DIR}/sw.js
        COMMENT "Assembling the browser edition in ${dist}")
    add_custom_target(web_dist ALL DEPENDS ${dist}/index.html)
    set(KLEVUNYA_WEB_DIST ${dist} PARENT_SCOPE)
endfunction()
