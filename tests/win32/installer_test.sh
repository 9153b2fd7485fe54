#!/usr/bin/env bash
# The installer under Wine, silently: it puts orvel.exe, its uninstaller, a Start-menu shortcut
# and an Add/Remove Programs entry in place; the program starts from the shortcut's target; the
# silent uninstaller takes every one of them away again. Then once more for a German user (a
# Wine server started with LANG=de_DE.UTF-8): the shortcut's description is the German one.
# Usage: installer_test.sh INSTALLER orvel_installed_tests.exe (in the caller's WINEPREFIX)
set -euo pipefail
installer=${1:?usage: installer_test.sh INSTALLER orvel_installed_tests.exe}
installed_tests=${2:?usage: installer_test.sh INSTALLER orvel_installed_tests.exe}
: "${WINEPREFIX:?run in a Wine prefix}"

fail() {
  echo "installer test: $*" >&2
  exit 1
}
program_folder=$WINEPREFIX/drive_c/Program\ Files/Orvel
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Orvel.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvel'
registered() { wine reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1; }

wine "$installer" /S
[[ -f $program_folder/orvel.exe ]] || fail "no orvel.exe in Program Files"
[[ -f $program_folder/uninstall.exe ]] || fail "no uninstaller in Program Files"
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
registered || fail "not listed in Add/Remove Programs"
[[ "$(wine reg query "$uninstall_key" /v UninstallString | tr -d '\r' | grep -o '"C:.*"')" == \
   '"C:\Program Files\Orvel\uninstall.exe"' ]] || fail "the uninstall command is not the uninstaller"

ORVEL_SHORTCUT='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvel.lnk' wine "$installed_tests"

# The uninstaller copies itself away and returns at once; the copy does the work.
uninstall() {
  wine "$program_folder/uninstall.exe" /S
  gone() { [[ ! -e $program_folder && ! -e $shortcut ]] && ! registered; }
  for _ in $(seq 100); do
    gone && break
    sleep 0.2
  done
  [[ ! -e $program_folder ]] || fail "left behind: $(ls -A "$program_folder")"
  [[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left"
  ! registered || fail "still listed in Add/Remove Programs"
}
uninstall

# Whether the shortcut's description (kept as UTF-16 in the .lnk file) is text.
describes() {
  python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$shortcut" "$1"
}

# The German catalogue's description; Wine takes the user's language from LANG, through the C
# library, which needs the locale compiled (here into a folder of the test's own).
root=$(cd "$(dirname "$0")/../.." && pwd)
german=$(sed -n '/<source>Calculator for typed expressions<\/source>/{n;s/.*<translation>\(.*\)<\/translation>.*/\1/p}' \
  "$root/res/translations/orvel_de.ts")
[[ -n $german ]] || fail "no German shortcut description in the catalogue"
source "$root/scripts/wine_environment.sh"
LOCPATH=$(mktemp -d)
export LOCPATH
caller_language=${LANG-}
trap 'LANG=$caller_language start_wine_server; rm -rf "$LOCPATH"' EXIT
localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" || fail "cannot compile the locale de_DE.UTF-8"
export LANG=de_DE.UTF-8
start_wine_server
wine reg query 'HKCU\Control Panel\International' /v LocaleName | grep -q de-DE ||
  fail "Wine does not take the language of LANG=de_DE.UTF-8"
wine "$installer" /S
[[ -f $shortcut ]] || fail "no Start-menu shortcut in German"
describes "$german" || fail "the shortcut's description is not the German one, $german"
uninstall
echo "installer test passed"
