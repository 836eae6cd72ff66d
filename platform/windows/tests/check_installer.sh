#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer and its uninstaller under Wine, as the current user, one case a run:
#   fresh              installed silently in the system's language: the program, its licences,
#                      the third-party notices,
#                      the shortcut and the Apps & features entry land; the uninstaller takes
#                      them away with the folder the install made around the program's own
#   upgrade            an earlier version installed in a folder of the player's choice is
#                      replaced there, entry and all; uninstalling then keeps the player's file
#   upgrade_running    with the earlier version open, a silent install ends with code 3 and
#                      changes nothing; interactively it asks to close the game, changes
#                      nothing when refused, and goes on once the game is closed
#   uninstall_running  with the game open, the uninstaller, silent or not, changes nothing
#   elsewhere          an install into another folder first removes the registered copy
#   old_windows        Windows 8.1 gets a clear refusal and exit code 4, and nothing else
#   look               the welcome page shows the game's own picture, at 100 % the single-size
#                      one and at 200 % the double-size one (that it is declared DPI-aware,
#                      which Wine does not tell apart, windows.resources checks)
#   licence            the page after the welcome shows the game's licence and says, in the
#                      installer's language, that nothing is to be accepted and where the
#                      source code is
# The cases that ask the player run in Russian where the build machine can make the locale,
# and check the installer's declined Russian captions.
# Usage: check_installer.sh CASE SETUP.EXE OLDER-SETUP.EXE KLEVUNYA.EXE OLDER-KLEVUNYA.EXE
#        WINE-RUN VERSION OLDER-VERSION APP-ID HOMEPAGE WIZARD.BMP WIZARD@2X.BMP
#        THIRD-PARTY-NOTICES.TXT WINDOW-TEXTS.EXE
set -euo pipefail
case_name=$1 setup=$2 older_setup=$3 exe=$4 older_exe=$5 wine_run=$6
version=$7 older_version=$8 app_id=$9 homepage=${10} wizard_bitmap=${11} wizard_bitmap_2x=${12}
notices=${13} window_texts=${14}
# shellcheck source=tools/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/x-session.sh"
for file in "$setup" "$older_setup" "$exe" "$older_exe"; do
    [[ -f "$file" ]] || { echo "FAIL: no $file" >&2; exit 1; }
done
prefix="${KLEVUNYA_WINEPREFIX:-${WINEPREFIX:-}}"
[[ -d "$prefix/drive_c" ]] || { echo "FAIL: no Wine prefix; run platform/windows/test.sh" >&2; exit 1; }
[[ -n "${DISPLAY:-}" ]] || { echo "FAIL: no display; run platform/windows/test.sh" >&2; exit 1; }

work=$(mktemp -d)
# Ends whatever an earlier step or run left open on this display: installers, uninstallers
# and the game they started, found by their windows' titles.
end_leftovers() {
    local wid pid
    for wid in $(xdotool search --onlyvisible --name \
        '^(Клевуня|Установка Клевуни|Удаление Клевуни|Uninstall Клевуня)' 2>/dev/null || true); do
        pid=$(xprop -id "$wid" _NET_WM_PID 2>/dev/null | sed -n 's/.*= //p' || true)
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
}
# Windows reads the display's density from the user's registry when a program starts.
set_dpi() {
    "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 || fail "cannot set the display density"
}
dpi_changed=
cleanup() {
    end_leftovers
    [[ -n "$dpi_changed" ]] && set_dpi 96
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# English unless a case asks for Russian.
export LC_ALL=C.UTF-8 LANG=C.UTF-8

key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
settings_key="HKCU\\Software\\$app_id"
# The user's own folders, wherever this prefix keeps them.
users=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
programs=$users/AppData/Local/Programs
default_dir=$programs/Klevunya
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Клевуня.lnk"
# Folders of the player's choosing.
chosen_root=$prefix/drive_c/klevunya-tests

# A folder of the prefix's C: drive as Windows names it.
windows_path() {
    local path=${1#"$prefix/drive_c"}
    echo "C:${path//\//\\}"
}

# A registry value as Windows stores it, read through an export (UTF-16) for exactness:
# strings come back unquoted and unescaped, numbers as dword:HEX. Fails when it is missing.
value_of() {
    rm -f "$work/key.reg"
    "$wine_run" reg export "$1" 'Z:'"${work//\//\\}"'\key.reg' /y >/dev/null 2>&1 || return 1
    local line
    line=$(iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | grep -m1 "^\"$2\"=") || return 1
    line=${line#*=}
    if [[ "$line" == \"*\" ]]; then
        # shellcheck disable=SC2001 # (a backslash before any character, which ${//} cannot say)
        line=$(sed 's/\\\(.\)/\1/g' <<<"${line:1:-1}")
    fi
    printf '%s\n' "$line"
}
value() { value_of "$key" "$1"; }
setting() { value_of "$settings_key" "$1"; }
expect_value() {
    local got
    got=$(value "$1") || fail "Apps & features has no $1"
    [[ "$got" == "$2" ]] || fail "Apps & features $1 is '$got', not '$2'"
}

# Puts the prefix back to before any install, with no Programs folder, so that an install
# has to make it.
reset() {
    rm -rf "$default_dir" "$chosen_root" "$shortcut"
    rmdir "$programs" 2>/dev/null || true
    "$wine_run" reg delete "$key" /f >/dev/null 2>&1 || true
    "$wine_run" reg delete "$settings_key" /f >/dev/null 2>&1 || true
}

# The locale the installers run in, which picks their language.
speaking=(LC_ALL=C.UTF-8 LANG=C.UTF-8)

# Runs a Windows program to its end; its exit code in `status`.
run() {
    local log=$1
    shift
    status=0
    env "${speaking[@]}" "$wine_run" "$@" >"$log" 2>&1 || status=$?
}
# Installs silently with SETUP and its further options, or fails.
install() {
    local setup=$1
    shift
    # /D= must come last: the installer reads the rest of the line as the folder.
    run "$work/setup.log" "$setup" /S "$@"
    [[ $status -eq 0 ]] || fail "the silent install $setup $* ended with $status: $(tail -n 5 "$work/setup.log")"
}

# Whether an uninstaller launched from its folder is still at work: it hands over at once to
# a copy of itself (Un.exe) that runs from the temporary folder. Wine gives each program's
# process its Windows command line, so the process table shows it at once and in plain text;
# wmic, Wine's own list, writes UTF-16 into a pipe, and takes a program of its own to ask.
uninstaller_running() {
    pgrep -f '[\\/]Un\.exe( |$)' >/dev/null
}
wait_for_uninstaller() {
    local _
    for _ in $(seq 120); do
        uninstaller_running || return 0
        sleep 0.5
    done
    fail "the uninstaller still runs after 60 s"
}
# Uninstalls silently the copy in a folder, as Apps & features would, and waits until done.
uninstall() {
    run "$work/uninstall.log" "$1/uninstall.exe" /S
    [[ $status -eq 0 ]] || fail "the uninstaller of $1 ended with $status"
    wait_for_uninstaller
}

# Everything an install leaves: each file of the folder, both registry keys and the shortcut.
snapshot() {
    local dir=$1 k
    (cd "$dir" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r md5sum)
    for k in "$key" "$settings_key"; do
        rm -f "$work/snap.reg"
        if "$wine_run" reg export "$k" 'Z:'"${work//\//\\}"'\snap.reg' /y >/dev/null 2>&1; then
            iconv -f UTF-16 -t UTF-8 "$work/snap.reg" | tr -d '\r'
        else
            echo "no $k"
        fi
    done
    md5sum <"$shortcut" 2>/dev/null || echo "no shortcut"
}
expect_unchanged() {
    snapshot "$1" >"$work/now.txt"
    diff -u "$work/before.txt" "$work/now.txt" >&2 || fail "$2 changed the install"
}

# A text inside a shortcut, which stores it in UTF-16.
shortcut_says() {
    local wanted
    wanted=$(printf '%s' "$1" | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
    od -An -tx1 "$shortcut" | tr -d ' \n' | grep -q "$wanted"
}

# The game, started from a folder, with its window up; the mutex it holds is made before the
# window shows.
start_game() {
    xsession_launch "$work/game.log" "$wine_run" "$1/klevunya.exe"
    xsession_wait_window 60 --name '^Клевуня ' || fail "the installed game did not open"
}
close_game() {
    xsession_close 30 || fail "the game did not close"
}

# Runs the installers in Russian, with a locale made in the work folder where the system has
# none; fails if it cannot be made.
russian=
speak_russian() {
    local path=()
    if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
        mkdir -p "$work/locale"
        localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 || true
        [[ -d "$work/locale/ru_RU.UTF-8" ]] || return 1
        path=("LOCPATH=$work/locale")
    fi
    speaking=("${path[@]}" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8)
    russian=1
}
speak_english() {
    speaking=(LC_ALL=C.UTF-8 LANG=C.UTF-8)
    russian=
}

# The visible windows of a title, one id a line. The wizard adds a space to its title on
# some pages.
windows_named() {
    xdotool search --onlyvisible --name "^$1 *\$" 2>/dev/null || true
}
# Waits until COUNT windows have the title; prints the one shown last.
wait_windows() {
    local title=$1 count=$2 _ found
    for _ in $(seq 300); do
        found=$(windows_named "$title")
        if (($(grep -c . <<<"$found") == count)); then
            # Keys pressed the moment a box maps can reach it before it takes them.
            sleep 1
            tail -n 1 <<<"$found"
            return 0
        fi
        sleep 0.1
    done
    fail "not $count window(s) titled '$title' within 30 s: $(grep -c . <<<"$found")"
}
# Fails unless a window is a message box, which is far lower than any page of the wizard.
expect_box() {
    local height
    height=$(xwininfo -id "$1" | sed -n 's/^ *Height: //p')
    ((height < 200)) || fail "window $1 is $height pixels high: a page of the wizard, not the question"
}
press() {
    xdotool windowactivate --sync "$1" key "$2" || fail "cannot press $2 in window $1"
    sleep 1
}
# Runs a Windows program in the background; its exit code lands in FILE when it ends.
launch() {
    local file=$1
    shift
    (
        code=0
        env "${speaking[@]}" "$wine_run" "$@" >"$file.log" 2>&1 || code=$?
        echo "$code" >"$file"
    ) &
    xsession_track $!
}
wait_status() {
    local file=$1 _
    for _ in $(seq 300); do
        [[ -s "$file" ]] && { cat "$file"; return 0; }
        sleep 0.1
    done
    fail "$(basename "$file") did not end within 30 s"
}

check_installed() {
    local dir=$1 program=$2 ver=$3 file
    for file in klevunya.exe uninstall.exe LICENSE.txt LiberationSans-LICENSE.txt \
        THIRD-PARTY-NOTICES.txt; do
        [[ -f "$dir/$file" ]] || fail "$file is not in $dir"
    done
    cmp -s "$dir/klevunya.exe" "$program" || fail "$dir/klevunya.exe is not the program of $ver"
    expect_value DisplayVersion "$ver"
    expect_value InstallLocation "$(windows_path "$dir")"
    [[ -f "$shortcut" ]] || fail "no Start-menu shortcut"
    # A .lnk keeps the target's path as text, once in the code page.
    grep -qaF "$(windows_path "$dir")\\klevunya.exe" "$shortcut" ||
        fail "the shortcut does not point at $(windows_path "$dir")\\klevunya.exe"
}
check_gone() {
    [[ -e "$1" ]] && fail "$1 is still there: $(ls -A "$1")"
    [[ -e "$shortcut" ]] && fail "the shortcut is still there"
    value DisplayName >/dev/null && fail "the Apps & features entry is still there"
    setting Language >/dev/null && fail "the settings are still there"
    return 0
}

case_fresh() {
    # A Russian Windows gets a Russian installer.
    if speak_russian; then
        install "$setup"
        [[ "$(setting Language)" == 1049 ]] || fail "a Russian system got installer language $(setting Language)"
        shortcut_says "Ловите рыбу, покупайте червей и соль, сушите воблу" ||
            fail "the Russian shortcut has no Russian description"
        echo "Russian system: the installer spoke Russian"
        reset
        speak_english
    else
        echo "Russian system: not tried, the build machine cannot make a ru_RU.UTF-8 locale"
    fi
    # Any other language falls back to English; this install is the one checked.
    install "$setup"
    [[ "$(setting Language)" == 1033 ]] || fail "an English system got installer language $(setting Language)"
    check_installed "$default_dir" "$exe" "$version"
    local text lines crlf
    for text in LICENSE.txt LiberationSans-LICENSE.txt THIRD-PARTY-NOTICES.txt; do
        lines=$(wc -l <"$default_dir/$text")
        crlf=$(grep -c $'\r$' "$default_dir/$text" || true)
        ((lines > 0 && crlf == lines)) || fail "$text: $crlf of $lines lines end in CR LF"
    done
    cmp -s "$default_dir/THIRD-PARTY-NOTICES.txt" "$notices" ||
        fail "the installed THIRD-PARTY-NOTICES.txt is not the one built"
    shortcut_says "Catch fish, buy worms and salt, and dry vobla" ||
        fail "the shortcut has no description"
    expect_value DisplayName "Клевуня"
    expect_value Publisher "The Klevunya developers"
    expect_value URLInfoAbout "$homepage"
    expect_value HelpLink "$homepage"
    expect_value UninstallString "\"$(windows_path "$default_dir")\\uninstall.exe\""
    expect_value QuietUninstallString "\"$(windows_path "$default_dir")\\uninstall.exe\" /S"
    [[ "$(setting CreatedFolder)" == "$(windows_path "$programs")" ]] ||
        fail "the install did not note that it made $(windows_path "$programs"): '$(setting CreatedFolder || true)'"
    echo "installed: program, licences and notices with CRLF, shortcut with its description, Apps & features entry with its links"

    uninstall "$default_dir"
    check_gone "$default_dir"
    [[ -e "$programs" ]] && fail "the Programs folder the install made is still there"
    echo "PASS: installed silently for the current user and uninstalled without a trace"
}

case_upgrade() {
    local dir=$chosen_root/Games/Klevunya
    install "$older_setup" "/D=$(windows_path "$dir")"
    check_installed "$dir" "$older_exe" "$older_version"
    install "$setup"
    check_installed "$dir" "$exe" "$version"
    [[ -e "$default_dir" ]] && fail "the upgrade went to the default folder, not to the registered one"
    [[ "$(setting CreatedFolder)" == "$(windows_path "$chosen_root")" ]] ||
        fail "the upgrade lost the folder the first install made: '$(setting CreatedFolder || true)'"
    echo "upgrade: $older_version in $(windows_path "$dir") replaced there by $version"

    # A file of the player's keeps the folder and those around it.
    echo "мой улов" >"$dir/улов.txt"
    uninstall "$dir"
    [[ "$(ls -A "$dir")" == "улов.txt" ]] || fail "uninstalling left $(ls -A "$dir") in the folder"
    check_gone "$dir/klevunya.exe"
    echo "PASS: upgraded in place; uninstalling kept the player's file and its folders"
}

case_upgrade_running() {
    install "$older_setup"
    snapshot "$default_dir" >"$work/before.txt"
    start_game "$default_dir"
    run "$work/setup.log" "$setup" /S
    [[ $status -eq 3 ]] || fail "a silent install while the game is open ended with $status, not 3"
    expect_unchanged "$default_dir" "a silent install while the game is open"
    echo "silent: ended with code 3, the install unchanged"

    local caption="Клевуня Setup" wizard box
    if speak_russian; then caption="Установка Клевуни"; fi
    launch "$work/setup.status" "$setup"
    wizard=$(wait_windows "$caption" 1)
    press "$wizard" Return # the welcome page's Next
    press "$wizard" Return # the licence page's Next
    press "$wizard" Return # Install, which asks first
    box=$(wait_windows "$caption" 2)
    [[ "$box" != "$wizard" ]] || fail "the question came in the wizard's own window"
    expect_box "$box"
    expect_unchanged "$default_dir" "the question whether to close the game"
    press "$box" Escape # Cancel: back to the folder page
    wait_windows "$caption" 1 >/dev/null
    [[ -s "$work/setup.status" ]] && fail "the installer ended when the player refused to close the game"
    expect_unchanged "$default_dir" "refusing to close the game"
    echo "interactive: asked to close the game; refused, nothing changed and the wizard stayed"

    press "$wizard" Return
    box=$(wait_windows "$caption" 2)
    close_game
    press "$box" Return # Retry, now that the game is closed
    # The entry is the install's last step; the finish page follows it.
    local _
    for _ in $(seq 120); do
        [[ "$(value DisplayVersion || true)" == "$version" ]] && break
        sleep 0.5
    done
    sleep 2
    press "$wizard" Return # Finish, which runs the game
    [[ "$(wait_status "$work/setup.status")" == 0 ]] || fail "the installer ended with $(cat "$work/setup.status")"
    check_installed "$default_dir" "$exe" "$version"
    # The installer's game, not one started here: close_game has ended xsession_game, so the
    # wait watches no process.
    xsession_wait_window 60 --name '^Клевуня ' ||
        fail "the finish page did not start the game"
    wmctrl -i -c "$xsession_wid"
    for _ in $(seq 300); do
        [[ -z "$(xdotool search --onlyvisible --name '^Клевуня ' 2>/dev/null || true)" ]] && break
        sleep 0.1
    done
    echo "PASS: once the game was closed, Retry upgraded it to $version, titled \"$caption\""
}

case_uninstall_running() {
    speak_russian || true
    install "$setup"
    snapshot "$default_dir" >"$work/before.txt"
    start_game "$default_dir"

    # In place, as the installer runs it: its own exit code.
    run "$work/uninstall.log" "$default_dir/uninstall.exe" /S "_?=$(windows_path "$default_dir")"
    [[ $status -eq 3 ]] || fail "a silent uninstall in place while the game is open ended with $status, not 3"
    expect_unchanged "$default_dir" "a silent uninstall while the game is open"
    # As Apps & features runs it: the copy it hands over to refuses.
    run "$work/uninstall.log" "$default_dir/uninstall.exe" /S
    wait_for_uninstaller
    expect_unchanged "$default_dir" "the quiet uninstall command while the game is open"
    echo "silent: ended with code 3, the install unchanged"

    local caption="Uninstall Клевуня" box
    [[ -n "$russian" ]] && caption="Удаление Клевуни"
    run "$work/uninstall.log" "$default_dir/uninstall.exe"
    # Asked before any page shows.
    box=$(wait_windows "$caption" 1)
    expect_box "$box"
    # The copy that asks is surely at work: the wait for uninstallers must see it.
    uninstaller_running || fail "the uninstaller asks, and is not seen at work"
    press "$box" Escape
    wait_for_uninstaller
    expect_unchanged "$default_dir" "refusing to close the game"
    echo "interactive: asked to close the game, titled \"$caption\"; refused, nothing changed"

    close_game
    uninstall "$default_dir"
    check_gone "$default_dir"
    [[ -e "$programs" ]] && fail "the Programs folder the install made is still there"
    echo "PASS: the game closed, the uninstaller took everything away"
}

case_elsewhere() {
    local dir=$chosen_root/Elsewhere/Klevunya
    install "$older_setup"
    check_installed "$default_dir" "$older_exe" "$older_version"
    install "$setup" "/D=$(windows_path "$dir")"
    check_installed "$dir" "$exe" "$version"
    [[ -e "$default_dir" ]] && fail "the earlier copy is still in $default_dir: $(ls -A "$default_dir")"
    [[ -e "$programs" ]] && fail "the Programs folder made for the earlier copy is still there"
    [[ "$(setting CreatedFolder)" == "$(windows_path "$chosen_root")" ]] ||
        fail "the install did not note that it made $(windows_path "$chosen_root")"
    echo "elsewhere: $older_version removed from $(windows_path "$default_dir"), $version in $(windows_path "$dir")"
    uninstall "$dir"
    check_gone "$chosen_root"
    echo "PASS: reinstalled elsewhere with the earlier copy removed first"
}

case_old_windows() {
    # Wine pretends an older Windows to a program of this file name.
    local name=klevunya-setup-on-windows-8.exe
    cp "$setup" "$work/$name"
    "$wine_run" reg add "HKCU\\Software\\Wine\\AppDefaults\\$name" /v Version /t REG_SZ /d win81 /f \
        >/dev/null 2>&1 || fail "cannot make Wine pretend Windows 8.1"
    run "$work/setup.log" "$work/$name" /S
    local silent=$status
    local caption="Клевуня Setup" box
    launch "$work/setup.status" "$work/$name"
    box=$(wait_windows "$caption" 1)
    expect_box "$box"
    press "$box" Return
    local interactive
    interactive=$(wait_status "$work/setup.status")
    "$wine_run" reg delete "HKCU\\Software\\Wine\\AppDefaults\\$name" /f >/dev/null 2>&1 || true
    [[ $silent -eq 4 ]] || fail "a silent install on Windows 8.1 ended with $silent, not 4"
    [[ $interactive -eq 4 ]] || fail "an install on Windows 8.1 ended with $interactive, not 4"
    check_gone "$default_dir"
    echo "PASS: Windows 8.1 refused with code 4, silently and with a message, nothing installed"
}

case_look() {
    local dpi scale wizard box width height ph pw one two
    for dpi in 96 192; do
        scale=$((dpi / 96))
        dpi_changed=1
        set_dpi "$dpi"
        launch "$work/look.status" "$setup"
        wizard=$(wait_windows "Клевуня Setup" 1)
        sleep 1
        import -window "$wizard" "$work/page.png"
        press "$wizard" Escape
        box=$(wait_windows "Клевуня Setup" 2)
        press "$box" Return # yes, quit
        [[ "$(wait_status "$work/look.status")" == 1 ]] || fail "cancelling the installer did not end it with code 1"
        rm -f "$work/look.status"

        read -r width height < <(identify -format '%w %h\n' "$work/page.png")
        # The picture fills the page's left column, 109 dialog units wide (164 pixels at
        # 100 %), up to the white of the text; and downward to the light line above the
        # buttons (its own bottom is dark sand).
        pw=$(convert "$work/page.png" -crop "${width}x1+0+4" +repage -depth 8 txt:- |
            awk -F'[,:]' '!found && /#FFFFFF/ { print $1; found = 1 }')
        ph=$(convert "$work/page.png" -crop "1x$height+$((pw / 2))+0" +repage -depth 8 txt:- |
            awk -F'[(),:]' -v from=$((height / 2)) \
                '!found && NR > 1 && $2 >= from && $4 > 150 && $5 > 150 && $6 > 150 {
                    print $2; found = 1 }')
        [[ -n "$pw" && -n "$ph" ]] || fail "at $dpi dpi the page shows no picture where it should"
        ((pw >= 160 * scale && pw <= 168 * scale && ph >= 250 * scale)) ||
            fail "at $dpi dpi the picture is $pw x $ph pixels, not the page's scale"
        convert "$work/page.png" -crop "${pw}x$ph+0+0" +repage "$work/shown.png"
        convert "$wizard_bitmap" -resize "${pw}x$ph!" "$work/one.png"
        convert "$wizard_bitmap_2x" -resize "${pw}x$ph!" "$work/two.png"
        one=$(compare -metric RMSE "$work/shown.png" "$work/one.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
        two=$(compare -metric RMSE "$work/shown.png" "$work/two.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
        echo "$dpi dpi: picture ${pw} x $ph; distance to the single-size one $one, to the double-size one $two"
        # The game's picture, seen at most 3 % apart (NSIS's own, or another strip of the reef,
        # is 25 to 30 % apart); and of the two the one made for the scale.
        awk -v a="$one" -v b="$two" 'BEGIN { exit !(a < 0.03 || b < 0.03) }' ||
            fail "at $dpi dpi the welcome page does not show the game's picture"
        if ((dpi == 192)); then
            awk -v a="$one" -v b="$two" 'BEGIN { exit !(b < a) }' ||
                fail "at 200 % the welcome page shows the single-size picture blown up"
        else
            awk -v a="$one" -v b="$two" 'BEGIN { exit !(a < b) }' ||
                fail "at 100 % the welcome page shows the double-size picture shrunk"
        fi
    done
    set_dpi 96
    dpi_changed=
    echo "PASS: the welcome page shows the game's picture, at 200 % the double-size one"
}

case_licence() {
    local caption wizard box texts words language text
    for language in English Russian; do
        caption="Клевуня Setup"
        words=("GNU General Public License, version 3 or later"
            "There is nothing to accept"
            "lies beside this installer in the same release folder")
        if [[ "$language" == Russian ]]; then
            if ! speak_russian; then
                echo "Russian: not tried, the build machine cannot make a ru_RU.UTF-8 locale"
                continue
            fi
            caption="Установка Клевуни"
            words=("Лицензия и исходный код" "Принимать ничего не нужно"
                "лежат рядом с этим установщиком, в той же папке выпуска")
        fi
        launch "$work/licence.status" "$setup"
        wizard=$(wait_windows "$caption" 1)
        press "$wizard" Return # the welcome page's Next
        texts=$("$wine_run" "$window_texts" "$caption" 2>&1) ||
            fail "cannot read the installer's page: $texts"
        for text in "${words[@]}" "GNU GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007"; do
            grep -qF "$text" <<<"$texts" ||
                fail "the $language licence page does not say '$text'; it shows: $(head -c 600 <<<"$texts")"
        done
        press "$wizard" Escape
        box=$(wait_windows "$caption" 2)
        press "$box" Return # yes, quit
        [[ "$(wait_status "$work/licence.status")" == 1 ]] ||
            fail "cancelling the installer did not end it with code 1"
        rm -f "$work/licence.status"
        check_gone "$default_dir"
        echo "$language: the licence page shows the GPL and says where the source code is"
        speak_english
    done
    echo "PASS: the licence page shows the licence and where the source is, and asks nothing"
}

# The display's window manager, which the interactive cases need to raise the installer's boxes.
wmctrl -m >/dev/null 2>&1 || fail "no window manager on $DISPLAY"
end_leftovers
reset
"case_$case_name"
reset
