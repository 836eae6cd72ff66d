# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside CPack, after the install into the package's staging folder: moves the game
# from usr/bin to usr/games, where Debian keeps the programs of its games section.
file(GLOB_RECURSE _klevunya_binaries LIST_DIRECTORIES false
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/klevunya"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/klevunya")
if(NOT _klevunya_binaries)
    message(FATAL_ERROR "no usr/bin/klevunya under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(binary IN LISTS _klevunya_binaries)
    get_filename_component(bin_dir ${binary} DIRECTORY)
    get_filename_component(usr_dir ${bin_dir} DIRECTORY)
    file(MAKE_DIRECTORY ${usr_dir}/games)
    file(RENAME ${binary} ${usr_dir}/games/klevunya)
    file(GLOB _left ${bin_dir}/*)
    if(NOT _left)
        file(REMOVE_RECURSE ${bin_dir})
    endif()
endforeach()
