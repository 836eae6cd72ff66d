# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices of the other people's software in the Windows and browser editions, written
# from platform/third-party.txt by platform/third-party-notices.py. Included by Windows.cmake
# and Web.cmake.

find_program(KLEVUNYA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(KLEVUNYA_THIRD_PARTY_LIST ${CMAKE_CURRENT_LIST_DIR}/third-party.txt)
set(KLEVUNYA_THIRD_PARTY_NOTICES ${CMAKE_CURRENT_LIST_DIR}/third-party-notices.py)

# Writes `out`, the notices of `edition` (windows or web) opening with the text of `intro`,
# with LF line ends. The licence texts of Qt's source come from the licenses/ folder that
# build-qt.sh keeps in the Qt it built; the depfile names every file read, so that a changed
# licence text (a Debian package upgraded) writes the notices anew.
function(klevunya_third_party_notices edition intro out)
    set(qt_licences ${QT6_INSTALL_PREFIX}/licenses)
    if(NOT EXISTS ${qt_licences}/LICENSES)
        message(FATAL_ERROR "${QT6_INSTALL_PREFIX} keeps no licence texts of Qt's source; run "
            "platform/${edition}/build-qt.sh, which adds them")
    endif()
    add_custom_command(OUTPUT ${out}
        COMMAND ${KLEVUNYA_PYTHON} ${KLEVUNYA_THIRD_PARTY_NOTICES} notices ${edition}
            --qt-licences ${qt_licences} --intro ${intro} --version ${PROJECT_VERSION}
            --set HOMEPAGE=${KLEVUNYA_HOMEPAGE} --out ${out} --depfile ${out}.d
        DEPENDS ${KLEVUNYA_THIRD_PARTY_NOTICES} ${KLEVUNYA_THIRD_PARTY_LIST} ${intro}
        DEPFILE ${out}.d
        COMMENT "Writing the third-party notices of the ${edition} edition"
        VERBATIM)
endfunction()
