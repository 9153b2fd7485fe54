#!/usr/bin/env bash
# The installer under Wine, silently: it puts orvel.exe, its uninstaller, a Start-menu shortcut
# and an Add/Remove Programs entry in place; the program starts from the shortcut's target; the
# silent uninstaller takes every one of them away again.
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
wine "$program_folder/uninstall.exe" /S
gone() { [[ ! -e $program_folder && ! -e $shortcut ]] && ! registered; }
for _ in $(seq 100); do
  gone && break
  sleep 0.2
done
[[ ! -e $program_folder ]] || fail "left behind: $(ls -A "$program_folder")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left"
! registered || fail "still listed in Add/Remove Programs"
echo "installer test passed"
