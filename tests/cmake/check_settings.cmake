# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the settings probe with many values of the two build-time settings.
# Run as: cmake -DMODE=refusals|verbatim -DKLEVUNYA_SOURCE_DIR=... -DWORK_DIR=...
#               -DGENERATOR=... -DCXX=... -P check_settings.cmake
# refusals: host names that are not bare, and cheat codes that cannot be kept, stop the
#           configure with a message that names the setting; good host names pass.
# verbatim: cheat codes full of quotes, backslashes, list separators, variable references and
#           Cyrillic reach the compiled literal byte for byte, also after configuring again;
#           klevunya_cxx_literal() keeps texts with line breaks byte for byte too.
cmake_minimum_required(VERSION 3.25)

set(probe ${CMAKE_CURRENT_LIST_DIR}/probe)
set(failures 0)

function(fail what)
    message(SEND_ERROR "${what}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

# Configures the probe afresh in WORK_DIR/<name> with SETTING set to VALUE, which goes through
# quoted so that nothing in it is split, and the extra arguments.
function(configure name setting value)
    set(dir ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${dir})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${probe} -B ${dir} -G ${GENERATOR}
            -DKLEVUNYA_SOURCE_DIR=${KLEVUNYA_SOURCE_DIR} "-D${setting}=${value}" ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc ${rc} PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# Shows a value with its line breaks visible.
function(visible OUT value)
    string(REPLACE "\n" "<LF>" value "${value}")
    string(REPLACE "\r" "<CR>" value "${value}")
    set(${OUT} "${value}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "refusals")
    # Each entry: the setting, the value, and the part of the message that must appear.
    set(host_message "WebSiteAddress must be a bare host name")
    string(REPEAT "a" 64 long_label)
    set(cases
        WebSiteAddress "exa\"mple.org" "${host_message}"
        WebSiteAddress "exa\\mple.org" "${host_message}"
        WebSiteAddress "example.org\nexample.net" "${host_message}"
        WebSiteAddress "example.org\n" "${host_message}"
        WebSiteAddress "https://example.org" "${host_message}"
        WebSiteAddress "example.org/games" "${host_message}"
        WebSiteAddress "exa mple.org" "${host_message}"
        WebSiteAddress "example.org:8080" "${host_message}"
        WebSiteAddress "user@example.org" "${host_message}"
        WebSiteAddress "example..org" "${host_message}"
        WebSiteAddress ".example.org" "${host_message}"
        WebSiteAddress "-example.org" "${host_message}"
        WebSiteAddress "example-.org" "${host_message}"
        WebSiteAddress "пример.рф" "${host_message}"
        WebSiteAddress "${long_label}.org" "WebSiteAddress has a part longer"
        WebSiteAddress "0x7f000001" "WebSiteAddress must be a host name, not a number"
        WebSiteAddress "127.0.0.1" "WebSiteAddress must be a host name, not a number"
        WebSiteAddress "example.0X1f" "WebSiteAddress must be a host name, not a number"
        WebSiteAddress "example.0x" "WebSiteAddress must be a host name, not a number"
        WebSiteAddress "example.123" "WebSiteAddress must be a host name, not a number"
        CheatCode "cheater" "CheatCode must differ from 'cheater'"
        CheatCode "cheat form" "CheatCode must differ from 'cheat form'"
        CheatCode "udochka\n7531" "CheatCode must be a single line"
        CheatCode "udochka\r7531" "CheatCode must be a single line"
    )
    list(LENGTH cases n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 3)
        math(EXPR j "${i} + 1")
        math(EXPR k "${i} + 2")
        list(GET cases ${i} setting)
        list(GET cases ${j} value)
        list(GET cases ${k} expected)
        configure(refusal-${i} ${setting} "${value}")
        visible(shown "${value}")
        if(rc EQUAL 0)
            fail("${setting}='${shown}' was accepted")
        elseif(NOT err MATCHES "${expected}")
            fail("${setting}='${shown}' was refused without '${expected}':\n${err}")
        endif()
    endforeach()

    # An empty setting cannot go through the list above.
    configure(refusal-empty-code CheatCode "")
    if(rc EQUAL 0 OR NOT err MATCHES "CheatCode must not be empty")
        fail("an empty CheatCode was not refused as empty:\n${err}")
    endif()
    configure(refusal-empty-host WebSiteAddress "")
    if(rc EQUAL 0 OR NOT err MATCHES "${host_message}")
        fail("an empty WebSiteAddress was not refused:\n${err}")
    endif()

    string(REPEAT "a" 63 longest_label)
    foreach(host example.org localhost games.example.net a-b.example xn--80aswg.xn--p1ai
                 123.example 0x1.example example.x0
                 ${longest_label}.org)
        configure(accepted-host WebSiteAddress ${host})
        if(NOT rc EQUAL 0)
            fail("WebSiteAddress=${host} was refused:\n${err}")
        endif()
    endforeach()

elseif(MODE STREQUAL "verbatim")
    # Texts for klevunya_cxx_literal() alone, line breaks included; one file each.
    set(texts ${WORK_DIR}/texts)
    file(REMOVE_RECURSE ${texts})
    file(WRITE ${texts}/line-feed "udochka\n7531")
    # (No CR right before LF: file(READ) in the probe would fold the pair into one LF.)
    file(WRITE ${texts}/cr-lf-and-tab "a\rb\tc\n")
    file(WRITE ${texts}/quotes "\"\\\"'\\\\")
    file(WRITE ${texts}/cyrillic-then-hex-digits "Жёлтый окунь abcdef0123")
    file(WRITE ${texts}/empty "")

    # Cheat codes through the cache, as a builder would give them on the command line; one
    # variable each, since a list would take the semicolon apart.
    set(code_1 "udochka7531")
    set(code_2 "q\"uo'te;semi \${CheatCode} @cheat_code_literal@ #no comment \\x41\\")
    set(code_3 "Жёлтый окунь ёжabcdef 7531")
    foreach(index RANGE 1 3)
        set(code "${code_${index}}")
        set(dir ${WORK_DIR}/code-${index})
        file(WRITE ${WORK_DIR}/code-${index}.txt "${code}")
        configure(code-${index} CheatCode "${code}"
                  -DPROBE_COMPILE=ON -DCMAKE_CXX_COMPILER=${CXX} -DPROBE_TEXT_DIR=${texts})
        if(NOT rc EQUAL 0)
            fail("CheatCode='${code}' was refused:\n${err}")
            continue()
        endif()
        # Built and checked twice: the second time after configuring again from the cache.
        foreach(round first again)
            if(round STREQUAL "again")
                execute_process(COMMAND ${CMAKE_COMMAND} ${dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
                if(NOT rc EQUAL 0)
                    fail("configuring again with CheatCode='${code}' failed:\n${err}")
                    break()
                endif()
            endif()
            execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
            if(NOT rc EQUAL 0)
                fail("CheatCode='${code}' did not compile:\n${out}${err}")
                break()
            endif()
            execute_process(COMMAND ${dir}/probe ${WORK_DIR}/code-${index}.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
            if(NOT rc EQUAL 0)
                fail("CheatCode='${code}', ${round} build: the literals differ:\n${out}${err}")
            endif()
        endforeach()
    endforeach()

else()
    message(FATAL_ERROR "MODE must be refusals or verbatim")
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} build-setting checks failed")
endif()
message(STATUS "build-setting checks passed")
