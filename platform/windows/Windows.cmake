# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything the Windows build needs beyond the common CMake code: a self-contained GUI
# executable with its icon, version information and manifest, the portable zip and the
# installer, and the test suite run through Wine when cross-building (the tests themselves,
# GoogleTest built for Windows included, are set up from tests/CMakeLists.txt).
#
# Included from the top-level CMakeLists.txt when the target is Windows, before any target;
# klevunya_windows_edition() is called once the game's target exists.

enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/../ThirdParty.cmake)

# The Linux build's optimisation level; -O3 also trips GCC 12's false -Wrestrict warnings
# inside std::string (GCC bug 105651). Debug information for the game's separate debug file;
# it changes no code.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g -DNDEBUG")
# File names that end up in a program (__FILE__) or in its debug information name files of
# the source tree, under a neutral /klevunya (the build folder as /klevunya/build), not the
# build machine's folders. The later map wins, and the build folder may lie inside the source
# tree.
add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/klevunya>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=/klevunya/build>")
# The static Qt's headers read /qt, so that the debug file does not name the folder of this
# machine's Qt cache either; Qt's toolchain file, which the game is configured with, says
# where that Qt is.
set(qt_prefix "${QT_TOOLCHAIN_RELOCATABLE_INSTALL_PREFIX}")
if(qt_prefix)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${qt_prefix}=/qt>")
endif()

# No MinGW runtime DLL beside the game or a test: libstdc++, libgcc and winpthread go in.
add_link_options(-static)
# The shipped program, tested as it ships: without symbols. A target with a separate debug
# file (KLEVUNYA_DEBUG_FILE) links with them and is stripped once that file is split off.
add_link_options(
    "$<$<AND:$<CONFIG:Release,MinSizeRel>,$<NOT:$<BOOL:$<TARGET_PROPERTY:KLEVUNYA_DEBUG_FILE>>>>:-s>")
# Only what is used of the static Qt, which is built with a section for every function.
add_link_options(-Wl,--gc-sections)
# No link time in the PE header, so that two builds of one commit are the same to the byte.
add_link_options(-Wl,--no-insert-timestamp)

# The game's platform options: the FreeType font engine draws the embedded face with the
# same outlines and widths as on Linux, where GDI's hinting makes some captions wrap anew.
set(KLEVUNYA_WINDOWS_PLATFORM "windows:fontengine=freetype")

# The mutex a running game holds (platform/windows/host.cpp) and the installer and uninstaller
# look for. In the session's own namespace: the installer installs for the current user and
# runs in that user's session, elevated or not; a copy in another user's session is that
# user's own install.
set(KLEVUNYA_RUNNING_MUTEX "Local\\${KLEVUNYA_APP_ID}.running")

if(CMAKE_CROSSCOMPILING)
    # Tests run through Wine; the wrapper refuses clearly when there is no display.
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
    endif()
    # Listing the test cases needs Wine and a display too: do it when ctest runs, not
    # when building.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# For crash reports: the symbols and debug information of this very build of `target` split
# off into klevunya.debug once it is linked, and the program stripped, keeping a link that
# names that file with its checksum, which debuggers check. Called where the target is made,
# as CMake wants of a step after its link.
function(klevunya_windows_debug_file target)
    if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
        return()
    endif()
    set(debug_file ${PROJECT_BINARY_DIR}/klevunya.debug)
    set_target_properties(${target} PROPERTIES KLEVUNYA_DEBUG_FILE ${debug_file})
    # objcopy dates the PE headers it writes with SOURCE_DATE_EPOCH, or else the time it runs;
    # 0 leaves them as the linker does.
    set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${objcopy} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
        COMMAND ${objcopy} --strip-all --add-gnu-debuglink=${debug_file}
            $<TARGET_FILE:${target}>
        BYPRODUCTS ${debug_file}
        COMMENT "Splitting the debug information off into ${debug_file}")
endfunction()

# The game's executable as Windows users expect it: no console, the fish icon, version
# information, and a manifest that makes it sharp at every display scale. Then the
# portable zip and the installer.
function(klevunya_windows_edition target)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(out ${PROJECT_BINARY_DIR}/windows)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_compile_definitions(klevunya_window PRIVATE
        KLEVUNYA_PLATFORM_OPTIONS="${KLEVUNYA_WINDOWS_PLATFORM}")
    # A static Qt links its image-format and style plugins by default; the pictures are PNG,
    # which Qt reads without a plugin, and the style is Fusion, which is built in.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats styles)

    set(KLEVUNYA_VERSION_COMMAS
        "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
    set(KLEVUNYA_ICON_FILE ${PROJECT_SOURCE_DIR}/assets/fish-icon.ico)
    set(KLEVUNYA_MANIFEST_FILE ${out}/klevunya.manifest)
    configure_file(${here}/klevunya.manifest.in ${KLEVUNYA_MANIFEST_FILE} @ONLY)
    configure_file(${here}/klevunya.rc.in ${out}/klevunya.rc @ONLY)
    target_sources(${target} PRIVATE ${out}/klevunya.rc)
    # Set where the target is made: a source file's properties belong to a directory, and
    # windres names no dependency on the files its resources read.
    set_property(SOURCE ${out}/klevunya.rc TARGET_DIRECTORY ${target} APPEND PROPERTY
        OBJECT_DEPENDS ${KLEVUNYA_ICON_FILE} ${KLEVUNYA_MANIFEST_FILE})

    # The Windows versions it claims: those Qt 6 runs on. Windows 7 and 8 then refuse to start
    # the program outright instead of failing on a missing system DLL.
    target_link_options(${target} PRIVATE
        LINKER:--major-subsystem-version,10,--minor-subsystem-version,0
        LINKER:--major-os-version,10,--minor-os-version,0)

    # What ships beside the program: the game's licence, that of the embedded font, which asks
    # for it, the notices of all the other people's software in the program and the
    # installer, and in the zip a short read-me; all with the line ends Notepad expects.
    set(KLEVUNYA_FONT_LICENCE /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH
        "Copyright and licence of the embedded Liberation Sans")
    set(text_script ${here}/text-for-windows.cmake)
    set(texts ${out}/text)
    set(font_licence ${texts}/LiberationSans-LICENSE.txt)
    set(game_licence ${texts}/LICENSE.txt)
    set(readme ${texts}/README.txt)
    foreach(pair IN ITEMS "${KLEVUNYA_FONT_LICENCE}=${font_licence}"
            "${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt=${game_licence}")
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 from)
        list(GET pair 1 to)
        add_custom_command(OUTPUT ${to}
            COMMAND ${CMAKE_COMMAND} -DIN=${from} -DOUT=${to} -P ${text_script}
            DEPENDS ${from} ${text_script}
            COMMENT "Writing ${to} with CRLF line ends"
            VERBATIM)
    endforeach()
    add_custom_command(OUTPUT ${readme}
        COMMAND ${CMAKE_COMMAND} -DIN=${here}/README.txt.in -DOUT=${readme} -DBOM=ON
            -DCONFIGURE=ON -DPROJECT_VERSION=${PROJECT_VERSION}
            -DKLEVUNYA_HOMEPAGE=${KLEVUNYA_HOMEPAGE} -P ${text_script}
        DEPENDS ${here}/README.txt.in ${text_script}
        COMMENT "Writing ${readme}"
        VERBATIM)
    # From platform/third-party.txt, with the licence texts of Qt's source that the Qt cache
    # keeps (build-qt.sh) and those of Debian's packages on this machine, which the depfile
    # names.
    set(notices ${texts}/THIRD-PARTY-NOTICES.txt)
    klevunya_third_party_notices(windows ${here}/notices-intro.txt ${out}/THIRD-PARTY-NOTICES-lf.txt)
    add_custom_command(OUTPUT ${notices}
        COMMAND ${CMAKE_COMMAND} -DIN=${out}/THIRD-PARTY-NOTICES-lf.txt -DOUT=${notices} -DBOM=ON
            -P ${text_script}
        DEPENDS ${out}/THIRD-PARTY-NOTICES-lf.txt ${text_script}
        COMMENT "Writing ${notices} with CRLF line ends"
        VERBATIM)

    set(dist ${PROJECT_BINARY_DIR}/dist)
    # The debug file of klevunya_windows_debug_file(), kept in dist/; neither the zip nor the
    # installer ships it.
    get_target_property(debug_file ${target} KLEVUNYA_DEBUG_FILE)
    if(debug_file)
        add_custom_command(OUTPUT ${dist}/klevunya.debug
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
            COMMAND ${CMAKE_COMMAND} -E copy ${debug_file} ${dist}/klevunya.debug
            DEPENDS ${target}
            COMMENT "Keeping the debug file in ${dist}")
        add_custom_target(windows_debug_file ALL DEPENDS ${dist}/klevunya.debug)
        set(KLEVUNYA_WINDOWS_DEBUG_FILE ${dist}/klevunya.debug PARENT_SCOPE)
    endif()

    find_program(KLEVUNYA_MAKENSIS makensis REQUIRED)
    set(KLEVUNYA_PYTHON /usr/bin/python3 CACHE FILEPATH "Python 3, which packs the zip")
    # The date of every file in the zip: SOURCE_DATE_EPOCH, the commit's time that build.sh
    # sets, which CMake takes for the current time; the clock's time at configuring without it.
    string(TIMESTAMP zip_date "%s" UTC)
    set(stem klevunya-${PROJECT_VERSION})
    set(zip ${dist}/${stem}-windows-x64.zip)
    set(setup ${dist}/${stem}-setup.exe)
    add_custom_command(OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}/zip ${zip}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/zip/${stem} ${dist}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${dist}/klevunya.exe
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${font_licence}
            ${game_licence} ${notices} ${readme} ${out}/zip/${stem}
        COMMAND ${CMAKE_COMMAND} -E chdir ${out}/zip
            ${KLEVUNYA_PYTHON} ${PROJECT_SOURCE_DIR}/platform/zip-folder.py ${zip} ${stem} ${zip_date}
        DEPENDS ${target} ${font_licence} ${game_licence} ${notices} ${readme}
            ${PROJECT_SOURCE_DIR}/platform/zip-folder.py
        COMMENT "Packing ${zip}"
        VERBATIM)
    klevunya_windows_installer(${setup} ${PROJECT_VERSION} $<TARGET_FILE:${target}> ${target})
    add_custom_target(windows_dist ALL DEPENDS ${zip} ${setup})
    # For the checks of platform/windows/tests, which tests/CMakeLists.txt adds.
    set(KLEVUNYA_WINDOWS_NOTICES ${notices} PARENT_SCOPE)
    set(KLEVUNYA_WINDOWS_ZIP_STEM ${stem} PARENT_SCOPE)
    set(KLEVUNYA_WINDOWS_ZIP ${zip} PARENT_SCOPE)
    set(KLEVUNYA_WINDOWS_SETUP ${setup} PARENT_SCOPE)
endfunction()

# Makes SETUP, the installer of the program EXE as version VERSION (three numbers), from
# installer.nsi; DEPENDS names what EXE is made by. klevunya_windows_edition() makes the one
# that ships; the tests make one more, of an earlier version.
function(klevunya_windows_installer setup version exe depends)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(texts ${PROJECT_BINARY_DIR}/windows/text)
    find_program(KLEVUNYA_MAKENSIS makensis REQUIRED)
    set(icon ${PROJECT_SOURCE_DIR}/assets/fish-icon.ico)
    set(wizard ${PROJECT_SOURCE_DIR}/assets/installer-wizard.bmp)
    set(wizard_2x ${PROJECT_SOURCE_DIR}/assets/installer-wizard@2x.bmp)
    get_filename_component(folder ${setup} DIRECTORY)
    add_custom_command(OUTPUT ${setup}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KLEVUNYA_MAKENSIS} -V2 -INPUTCHARSET UTF8
            -DVERSION=${version}
            -DVERSION4=${version}.0
            -DAPP_ID=${KLEVUNYA_APP_ID}
            -DRUNNING_MUTEX=${KLEVUNYA_RUNNING_MUTEX}
            -DHOMEPAGE=${KLEVUNYA_HOMEPAGE}
            -DEXE=${exe}
            -DICON=${icon}
            -DWIZARD_BITMAP=${wizard}
            -DWIZARD_BITMAP_2X=${wizard_2x}
            -DFONT_LICENCE=${texts}/LiberationSans-LICENSE.txt
            -DGAME_LICENCE=${texts}/LICENSE.txt
            -DNOTICES=${texts}/THIRD-PARTY-NOTICES.txt
            -DOUTFILE=${setup}
            ${here}/installer.nsi
        DEPENDS ${depends} ${here}/installer.nsi ${icon} ${wizard} ${wizard_2x}
            ${texts}/LiberationSans-LICENSE.txt ${texts}/LICENSE.txt
            ${texts}/THIRD-PARTY-NOTICES.txt
        COMMENT "Making the installer ${setup}"
        VERBATIM)
endfunction()
