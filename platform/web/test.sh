#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the browser edition (build.sh) and runs its tests: the rules' tests under node, and the
# page played in Chromium, Firefox ESR and WebKitGTK. With --screenshots it saves the README's
# shots of the page into docs/ instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/platform/web"
build="${KLEVUNYA_WEB_BUILD:-$root/build-web}"
export KLEVUNYA_WEB_BUILD="$build"

"$here/build.sh"
# shellcheck source=platform/web/emsdk.sh
source "$here/emsdk.sh"

if [[ "${1:-}" == "--screenshots" ]]; then
    shots="$(mktemp -d)"
    trap 'rm -rf "$shots"' EXIT
    # What both plays are given: the page, the controls' places, the code and the site.
    game=("$build/dist/web" "$build/tools/layout/klevunya_layout_points.js"
        "$(sed -n 's/^CheatCode:STRING=//p' "$build/CMakeCache.txt")"
        "$(sed -n 's/^WebSiteAddress:STRING=//p' "$build/CMakeCache.txt")")
    /usr/bin/python3 "$here/tests/smoke.py" "${game[@]}" --shots "$shots"
    /usr/bin/python3 "$here/tests/play.py" chromium "${game[@]}" "$root/docs" --shots "$shots"
    cp "$shots/page.png" "$root/docs/screenshot-web.png"
    cp "$shots/page@2x.png" "$root/docs/screenshot-web@2x.png"
    cp "$shots/chromium-page-360x640.png" "$root/docs/screenshot-web-phone.png"
    echo "Browser shots written to docs/"
    exit 0
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
