# shellcheck shell=bash
# Sourced after orvel_session.sh by the tests that run orvel.exe under Wine's X11 driver:
# begin_wine_x11_session PROGRAM PREFIX [SCREEN_SIZE] copies PROGRAM into the session's folder as
# its orvel.exe, starts Xvfb (its screen SCREEN_SIZE large, e.g. 800x600) with openbox and a Wine
# prefix of its own at PREFIX (kept between runs, so that it is made once), and stops the prefix's
# server at the end; stop_wine_server stops it sooner, as a changed registry setting needs.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine_environment.sh"

begin_wine_x11_session() {
  local program_copy
  program_copy=$(mktemp -d)
  cp "$1" "$program_copy/orvel.exe"
  begin_session
  use_wine_prefix "$2"
  mv "$program_copy/orvel.exe" "$work/bin/orvel.exe"
  rmdir "$program_copy"
  state=$work/bin/dataclc.dat
  orvel_command=(wine "$work/bin/orvel.exe")
  start_xvfb_with_openbox "${3:-}"
  trap 'stop_wine_server; cleanup' EXIT
  wineboot </dev/null >/dev/null 2>&1
  link_east_asian_font
}
