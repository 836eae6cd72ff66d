# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the browser edition's scripts: Debian's emscripten dressed as the SDK folder
# that Qt's CMake code looks for.

# Makes (once) and prints an SDK-shaped folder under `$1`: a .emscripten file naming
# upstream/emscripten, which holds links to Debian's emscripten and its em* tools.
klevunya_emsdk() {
    local dir="$1/emsdk"
    if [[ ! -x "$dir/upstream/emscripten/emcc" ]]; then
        mkdir -p "$dir/upstream/emscripten"
        local entry
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -sfn "$entry" "$dir/upstream/emscripten/$(basename "$entry")"
        done
        for entry in /usr/bin/em*; do
            ln -sfn "$entry" "$dir/upstream/emscripten/$(basename "$entry")"
        done
        printf "EMSCRIPTEN_ROOT = 'upstream/emscripten'\n" >"$dir/.emscripten"
    fi
    echo "$dir"
}

# Emscripten's optimiser runs on the node found first; one from outside Debian does not look
# for Debian's acorn where Debian keeps it.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
