# shellcheck shell=bash
# Sourced by the scripts and tests that run the Windows build under Wine.

# Wine in the prefix $1, made when missing: 64-bit and quiet, without asking to install Mono or
# Gecko, without adding Linux menu entries for what the installer puts in the Start menu, and
# without handing the addresses the tests open to a Linux browser.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winebrowser.exe=d"
  mkdir -p "$WINEPREFIX"
}

stop_wine_server() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# A server for the prefix that stays until stopped, with its system processes, all with their
# output going nowhere: started later by a program's first start instead, they would inherit its
# output and hold the caller's pipe (a command substitution, CTest's) open for ever; and every
# later program starts in a fraction of a second. A server left behind by an interrupted run goes
# first: it would refuse this one.
start_wine_server() {
  stop_wine_server
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
}

# Debian's Wine starts its programs without Wine's preloader, so nothing keeps the loader's heap,
# which the kernel places at random within a gigabyte above the loader, off the addresses Windows
# programs keep for their shared user data: now and then a start fails ("failed to map the
# shared user data"; CreateProcess error 1359), here about one in two thousand, and a Windows
# test run makes well over a thousand. Without address-space randomization the heap lies right
# above the loader, clear of them. Runs the calling bash script again so, with its arguments
# ("$0" "$@"), unless it runs so already or the system refuses.
run_without_address_randomization() {
  local personality
  personality=$(cat /proc/self/personality)
  ((0x$personality & 0x0040000)) && return 0
  setarch "$(uname -m)" --addr-no-randomize true 2>/dev/null || return 0
  exec setarch "$(uname -m)" --addr-no-randomize bash "$@"
}

# The font linking a Windows system has for East Asian scripts: the dialogs' and the boxes' fonts
# take the Chinese, Japanese and Korean glyphs they lack from a CJK font, here WenQuanYi Micro
# Hei (scripts/install-deps.sh windows), so that those texts show. In the current prefix only;
# processes started after it take it.
link_east_asian_font() {
  local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
  local face
  for face in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma "Microsoft Sans Serif" "Segoe UI" Verdana; do
    wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
  done
}
