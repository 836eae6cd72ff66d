#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, silently and as the current user: the program, its Start-menu
# shortcut and its entry in Apps & features land, and the uninstaller takes them away again.
# Usage: check_installer.sh SETUP.EXE KLEVUNYA.EXE WINE-RUN VERSION APP-ID
set -euo pipefail
setup=$1 exe=$2 wine_run=$3 version=$4 app_id=$5
[[ -f "$setup" ]] || { echo "FAIL: no installer at $setup" >&2; exit 1; }
prefix="${KLEVUNYA_WINEPREFIX:-${WINEPREFIX:-}}"
[[ -d "$prefix/drive_c" ]] || { echo "FAIL: no Wine prefix; run platform/windows/test.sh" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"

# The user's own folders, wherever this prefix keeps them.
users=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
instdir="$users/AppData/Local/Programs/Klevunya"
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Клевуня.lnk"
# Leftovers of an earlier, interrupted run would make the checks below meaningless.
rm -rf "$instdir" "$shortcut"
"$wine_run" reg delete "$key" /f >/dev/null 2>&1 || true

# A registry value as Windows stores it, read through an export (UTF-16) for exactness.
value_of() {
    rm -f "$work/key.reg"
    "$wine_run" reg export "$1" 'Z:'"${work//\//\\}"'\key.reg' /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | sed -n "s/^\"$2\"=//p"
}
value() { value_of "$key" "$1"; }
language() { value_of "HKCU\\Software\\$app_id" Language; }

# Installs silently with Windows set to a language (through Wine's locale).
install() {
    LC_ALL=$1 LANG=$1 "$wine_run" "$setup" /S >"$work/setup.log" 2>&1 ||
        fail "the silent install failed: $(tail -n 5 "$work/setup.log")"
}

# A Russian Windows gets a Russian installer, where the build machine can show that.
if locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    install ru_RU.UTF-8
    [[ "$(language)" == '"1049"' ]] || fail "a Russian system got installer language $(language)"
    echo "Russian system: the installer spoke Russian"
else
    echo "Russian system: not tried, the build machine has no ru_RU.UTF-8 locale"
fi
# Any other language falls back to English; the install below is the one checked.
install C.UTF-8
[[ "$(language)" == '"1033"' ]] || fail "an English system got installer language $(language)"
for file in klevunya.exe uninstall.exe LICENSE.txt LiberationSans-LICENSE.txt; do
    [[ -f "$instdir/$file" ]] || fail "$file was not installed in $instdir"
done
cmp -s "$instdir/klevunya.exe" "$exe" ||
    fail "the installed klevunya.exe is not the one built"
[[ -f "$shortcut" ]] || fail "no Start-menu shortcut"
# The shortcut points at the installed program (a .lnk keeps the path as text).
grep -qa 'klevunya.exe' "$shortcut" || fail "the shortcut does not point at klevunya.exe"
[[ "$(value DisplayName)" == '"Клевуня"' ]] || fail "Apps & features name is $(value DisplayName)"
[[ "$(value DisplayVersion)" == "\"$version\"" ]] || fail "version is $(value DisplayVersion)"
value UninstallString | grep -q 'uninstall.exe' || fail "no uninstall command"
value QuietUninstallString | grep -q 'uninstall.exe\\" /S' || fail "no quiet uninstall command"
echo "installed: program, shortcut and Apps & features entry"

# The uninstaller copies itself away and runs from there, so its own process ends at once.
"$wine_run" "$instdir/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
for _ in $(seq 300); do [[ -e "$instdir" ]] || break; sleep 0.1; done
[[ -e "$instdir" ]] && fail "the program folder is still there 30 s after uninstalling: $(ls "$instdir")"
[[ -e "$shortcut" ]] && fail "the shortcut is still there"
value DisplayName >/dev/null && fail "the Apps & features entry is still there"
echo "PASS: installed silently for the current user and uninstalled without a trace"
