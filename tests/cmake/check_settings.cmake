# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the settings probe with many values of the two build-time settings.
# Run as: cmake -DMODE=refusals|verbatim -DKLEVUNYA_SOURCE_DIR=... -DWORK_DIR=...
#               -DGENERATOR=... -DCXX=... -P check_settings.cmake
# refusals: host names that are not bare or not public, and cheat codes that cannot be kept
#           or typed, stop the configure with a message that names the setting, however the
#           value arrives; codes that the game itself writes into the cheat box, or that the
#           box cannot hold, stop the compile of the game's own checks; good host names and
#           codes up to the cheat box's length pass both.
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
# quoted so that nothing in it is split, and the extra arguments. Sets rc, err, and said: err
# with CMake's line wrapping undone, for matching messages.
function(configure name setting value)
    set(dir ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${dir})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${probe} -B ${dir} -G ${GENERATOR}
            -DKLEVUNYA_SOURCE_DIR=${KLEVUNYA_SOURCE_DIR} "-D${setting}=${value}" ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " said "${err}")
    set(rc ${rc} PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

# Configures the probe afresh in WORK_DIR/<name> with SETTING set to VALUE the WAY a packager
# could give it: "quoted" as -D'VALUE', whose single quotes CMake takes off (a plain -D would
# drop trailing spaces), "script" in a -C initial-cache script, "preset" in a configure preset
# of a copy of the probe. Sets rc, err and said as configure() does.
function(configure_by way name setting value)
    set(dir ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${dir} ${dir}-source)
    set(given -B ${dir} -G ${GENERATOR} -DKLEVUNYA_SOURCE_DIR=${KLEVUNYA_SOURCE_DIR})
    set(source ${probe})
    if(way STREQUAL "quoted")
        list(APPEND given "-D${setting}='${value}'")
    elseif(way STREQUAL "script")
        file(WRITE ${dir}-init.cmake "set(${setting} [==[${value}]==] CACHE STRING \"\")\n")
        list(APPEND given -C ${dir}-init.cmake)
    elseif(way STREQUAL "preset")
        if(value MATCHES "[\"\\]")
            message(FATAL_ERROR "a preset cannot take '${value}' without JSON escapes")
        endif()
        set(source ${dir}-source)
        file(COPY ${probe}/ DESTINATION ${source})
        file(WRITE ${source}/CMakePresets.json "{\"version\": 3, \"configurePresets\": [{
            \"name\": \"probe\", \"generator\": \"${GENERATOR}\", \"binaryDir\": \"${dir}\",
            \"cacheVariables\": {\"KLEVUNYA_SOURCE_DIR\": \"${KLEVUNYA_SOURCE_DIR}\",
                               \"${setting}\": \"${value}\"}}]}\n")
        set(given --preset probe)
    else()
        message(FATAL_ERROR "no way called ${way}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} ${given}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " said "${err}")
    set(rc ${rc} PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

# Configures the probe afresh as configure() does, then compiles the game's own checks of the
# cheat code; sets rc and err of whichever step failed, and said as configure() does.
function(configure_and_check name setting value)
    configure(${name} ${setting} "${value}" -DPROBE_COMPILE=ON -DCMAKE_CXX_COMPILER=${CXX})
    if(rc EQUAL 0)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/${name} --target probe_checks
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(APPEND err "${out}")
        string(REGEX REPLACE "[ \n]+" " " said "${err}")
    endif()
    set(rc ${rc} PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

# Shows a value with its line breaks visible, and only the start of a long one.
function(visible OUT value)
    string(LENGTH "${value}" length)
    if(length GREATER 60)
        string(SUBSTRING "${value}" 0 40 value)
        string(APPEND value "... (${length} bytes)")
    endif()
    string(REPLACE "\n" "<LF>" value "${value}")
    string(REPLACE "\r" "<CR>" value "${value}")
    set(${OUT} "${value}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "refusals")
    # Each entry: the setting, the value, and the part of the message that must appear. A plain
    # -D drops a trailing space, so "cheater " arrives as "cheater": its message must say so.
    set(host_message "WebSiteAddress must be a bare host name")
    set(reserved_message "WebSiteAddress must be a public host name, but")
    set(single_message "WebSiteAddress must be a public host name of at least two parts")
    set(space_message "CheatCode must not begin or end with a space")
    set(utf8_message "CheatCode is not valid UTF-8")
    set(control_message "CheatCode must not hold control characters")
    set(long_message "CheatCode is too long for the cheat box: the box holds at most")
    set(opening_message "CheatCode must differ from the cheat box's opening text")
    set(after_paying_message "CheatCode must differ from what the cheat box shows after paying")
    string(REPEAT "a" 64 long_label)
    # Control characters, the last of them U+0085 from the C1 range.
    string(ASCII 1 soh)
    string(ASCII 9 tab)
    string(ASCII 27 esc)
    string(ASCII 31 us)
    string(ASCII 127 del)
    string(ASCII 194 133 nel)
    # Bytes that are not UTF-8: "été" in Latin-1, the surrogates U+D800 and U+DFFF, "/" in two
    # bytes, "/" in three, "€" in four, U+110000, a lead byte past f4, a lone continuation
    # byte, "€" without its last byte, and ff.
    string(ASCII 233 116 233 latin1)
    string(ASCII 237 160 128 surrogate_low)
    string(ASCII 237 191 191 surrogate_high)
    string(ASCII 192 175 overlong_2)
    string(ASCII 224 128 175 overlong_3)
    string(ASCII 240 130 130 172 overlong_4)
    string(ASCII 244 144 128 128 past_max)
    string(ASCII 245 128 128 128 lead_f5)
    string(ASCII 128 continuation)
    string(ASCII 226 130 cut)
    string(ASCII 255 ff)
    # Codes just past the cheat box's 32767 UTF-16 units, and well past: counted in bytes or
    # in characters, some of them would pass.
    string(REPEAT "a" 32768 ascii_32768)
    string(REPEAT "a" 40000 ascii_40000)
    string(REPEAT "ж" 32768 cyrillic_32768)
    string(REPEAT "🎣" 16384 emoji_16384)
    string(REPEAT "🎣" 20000 emoji_20000)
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
        WebSiteAddress "example.org." "${host_message}"
        WebSiteAddress "localhost." "${host_message}"
        WebSiteAddress "localhost" "${reserved_message} 'localhost' is or ends in 'localhost'"
        WebSiteAddress "LocalHost" "${reserved_message}"
        WebSiteAddress "game.localhost" "${reserved_message}"
        WebSiteAddress "printer.local" "${reserved_message}"
        WebSiteAddress "NAS.Local" "${reserved_message} 'NAS.Local' is or ends in 'local'"
        WebSiteAddress "router.home.arpa" "${reserved_message}"
        WebSiteAddress "git.internal" "${reserved_message}"
        WebSiteAddress "box.lan" "${reserved_message}"
        WebSiteAddress "box.localdomain" "${reserved_message}"
        WebSiteAddress "router.home" "${reserved_message}"
        WebSiteAddress "mail.corp" "${reserved_message}"
        WebSiteAddress "games.test" "${reserved_message}"
        WebSiteAddress "games.invalid" "${reserved_message}"
        WebSiteAddress "games.example" "${reserved_message}"
        WebSiteAddress "games.onion" "${reserved_message}"
        WebSiteAddress "games.alt" "${reserved_message}"
        WebSiteAddress "router" "${single_message}"
        WebSiteAddress "Router" "${single_message}"
        CheatCode "udochka\n7531" "CheatCode must be a single line"
        CheatCode "udochka\r7531" "CheatCode must be a single line"
        CheatCode " udochka7531" "${space_message}"
        CheatCode " cheater" "${space_message}"
        CheatCode " " "${space_message}"
        CheatCode " udochka${tab}7531" "${space_message}"
        CheatCode "udochka${soh}7531" "${control_message}"
        CheatCode "udochka${tab}7531" "${control_message}"
        CheatCode "${tab}udochka7531" "${control_message}"
        CheatCode "${esc}udochka7531" "${control_message}"
        CheatCode "udochka${us}" "${control_message}"
        CheatCode "udochka${del}" "${control_message}"
        CheatCode "udochka${nel}7531" "${control_message}"
        CheatCode "${latin1}" "${utf8_message}"
        CheatCode "udochka${surrogate_low}" "${utf8_message}"
        CheatCode "${surrogate_high}7531" "${utf8_message}"
        CheatCode "${overlong_2}" "${utf8_message}"
        CheatCode "${overlong_3}" "${utf8_message}"
        CheatCode "${overlong_4}" "${utf8_message}"
        CheatCode "${past_max}" "${utf8_message}"
        CheatCode "${lead_f5}" "${utf8_message}"
        CheatCode "udochka${continuation}" "${utf8_message}"
        CheatCode "udochka${cut}" "${utf8_message}"
        CheatCode "${cut}7531" "${utf8_message}"
        CheatCode "${ff}" "${utf8_message}"
    )
    # Codes that pass the settings' own checks and that the compiler refuses, against the
    # game's texts and the box's length.
    set(compiled_cases
        CheatCode "cheater" "${after_paying_message}"
        CheatCode "cheater " "${after_paying_message}.*-D drops trailing spaces"
        CheatCode "cheat form" "${opening_message}"
        CheatCode "${ascii_32768}" "${long_message}"
        CheatCode "${ascii_40000}" "${long_message}"
        CheatCode "${cyrillic_32768}" "${long_message}"
        CheatCode "${emoji_16384}" "${long_message}"
        CheatCode "${emoji_20000}" "${long_message}"
    )
    foreach(list cases compiled_cases)
        list(LENGTH ${list} n)
        math(EXPR last "${n} - 1")
        foreach(i RANGE 0 ${last} 3)
            math(EXPR j "${i} + 1")
            math(EXPR k "${i} + 2")
            list(GET ${list} ${i} setting)
            list(GET ${list} ${j} value)
            list(GET ${list} ${k} expected)
            if(list STREQUAL "cases")
                configure(refusal-${i} ${setting} "${value}")
            else()
                configure_and_check(compiled-refusal-${i} ${setting} "${value}")
            endif()
            visible(shown "${value}")
            if(rc EQUAL 0)
                fail("${setting}='${shown}' was accepted")
            elseif(NOT said MATCHES "${expected}")
                fail("${setting}='${shown}' was refused without '${expected}':\n${err}")
            endif()
        endforeach()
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

    # Spaces at either end however they arrive, first of all before the code is compared with
    # the game's own texts.
    foreach(way quoted script preset)
        foreach(code "cheater " "udochka7531 " " udochka7531 ")
            configure_by(${way} refusal-${way} CheatCode "${code}")
            if(rc EQUAL 0)
                fail("CheatCode='${code}' given by ${way} was accepted")
            elseif(NOT said MATCHES "${space_message}")
                fail("CheatCode='${code}' given by ${way} was refused without "
                     "'${space_message}':\n${err}")
            endif()
        endforeach()
    endforeach()

    string(REPEAT "a" 63 longest_label)
    foreach(host example.org example.com games.example.net a-b.example.net Games.Example.NET
                 localhost.example.org home.example.org games.milan xn--80aswg.xn--p1ai
                 123.example.org 0x1.example.org example.x0
                 ${longest_label}.org)
        configure(accepted-host WebSiteAddress ${host})
        if(NOT rc EQUAL 0)
            fail("WebSiteAddress=${host} was refused:\n${err}")
        endif()
    endforeach()

    # Codes the box can hold: 32767 UTF-16 units in one, two, three and four bytes a
    # character (the emoji take two units each), and the edges of each UTF-8 length and of the
    # controls: U+007E, U+00A0, U+07FF, U+0800, U+D7FF, U+E000, U+FFFF, U+10000, U+10FFFF.
    string(REPEAT "a" 32767 ascii_32767)
    string(REPEAT "ж" 32767 cyrillic_32767)
    string(REPEAT "€" 32767 euro_32767)
    string(REPEAT "🎣" 16383 emoji_16383)
    string(ASCII 126 194 160 223 191 224 160 128 237 159 191 238 128 128 239 191 191
                 240 144 128 128 244 143 191 191 edges)
    foreach(code "udochka 7531" "Жёлтый окунь" "cheater 2" "udochka${edges}" "${ascii_32767}"
                 "${cyrillic_32767}" "${euro_32767}" "a${emoji_16383}")
        configure_and_check(accepted-code CheatCode "${code}")
        if(NOT rc EQUAL 0)
            visible(shown "${code}")
            fail("CheatCode='${shown}' was refused:\n${err}")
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
