# shellcheck shell=bash
# Sourced after orvel_session.sh by the tests that run orvel.exe under Wine's X11 driver:
# begin_wine_x11_session PROGRAM PREFIX copies PROGRAM into the session's folder as its orvel.exe,
# starts Xvfb with openbox and a Wine prefix of its own at PREFIX (kept between runs, so that it
# is made once), and stops the prefix's server at the end; stop_wine stops it sooner, as a
# changed registry setting needs.
stop_wine() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }

begin_wine_x11_session() {
  local program_copy
  program_copy=$(mktemp -d)
  cp "$1" "$program_copy/orvel.exe"
  begin_session
  export WINEPREFIX=$2 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  mkdir -p "$WINEPREFIX"
  mv "$program_copy/orvel.exe" "$work/bin/orvel.exe"
  rmdir "$program_copy"
  state=$work/bin/dataclc.dat
  orvel_command=(wine "$work/bin/orvel.exe")
  start_xvfb_with_openbox
  trap 'stop_wine; cleanup' EXIT
  wineboot </dev/null >/dev/null 2>&1
}
