#!/usr/bin/env bash
# orvel.exe under Wine's X11 driver on Xvfb with openbox follows "apps use the light theme": with
# AppsUseLightTheme = 0 the window and its About box are dark, with 1 light; read from their
# pixels, at 96 and at 192 dots per inch; the pin on "<" reads at 3:1 against the button in both
# states, and so do the options menu's separators, check mark and radio marks. Pictures of both
# windows, and those the parts were measured on, are kept.
# Usage: x11_colour_scheme_test.sh orvel.exe SCREENSHOT_FOLDER
# Runs in a Wine prefix of its own (beside the screenshots).
set -euo pipefail
program=${1:?usage: x11_colour_scheme_test.sh orvel.exe SCREENSHOT_FOLDER}
shots=$(mkdir -p "${2:?usage: x11_colour_scheme_test.sh orvel.exe SCREENSHOT_FOLDER}" && cd "$2" && pwd)
deadline=$((SECONDS + ${ORVEL_X11_SECONDS:-900}))
test_name=x11_colour_scheme_test

source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/../harness/window_lightness.sh"
source "$(dirname "$0")/../harness/wine.sh"
require_tools Xvfb openbox xdotool xprop xwininfo xwd convert wine wineserver
begin_wine_x11_session "$program" "$shots/wine-prefix"

# Starts the window with AppsUseLightTheme = $1 at $2 dots per inch; its and its About box's
# lightness must be below 0.35 (dark) or above 0.6 (light); pictures named for scheme and density.
run_with() {
  local light=$1 dpi=$2 scheme about
  scheme=$( ((light)) && echo light || echo dark)
  stop_wine_server
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' /v AppsUseLightTheme \
    /t REG_DWORD /d "$light" /f >/dev/null 2>&1
  stop_wine_server
  rm -f "$state"
  start_orvel
  wait_for "the window to be active" is_active
  xdotool type --delay 40 '2*(3+4)^2'
  xdotool key Return
  expect_scheme "$scheme" "$window" "the $scheme window at $dpi dpi"
  window_picture "$window" "$shots/windows-$scheme-$dpi-dpi.png"
  open_about_box
  expect_scheme "$scheme" "$about" "the $scheme About box at $dpi dpi"
  window_picture "$about" "$shots/windows-about-$scheme-$dpi-dpi.png"
  close_about_box
  check_parts "$scheme-$dpi-dpi"
  # The keyboard back to the window, which the closed box may not have handed on.
  xdotool windowactivate --sync "$window" key alt+F4
  wait_for "orvel to exit after Alt+F4" exited
}

# The parts of the window and its menu read at 3:1 from the pixels; pictures in a folder named
# $1. The options are as they were afterwards. An unchecked item shows no box.
check_parts() {
  mkdir -p "$shots/parts/$1"
  xdotool windowactivate --sync "$window"
  check_pin_parts "$1" "$shots/parts/$1"
  check_menu_parts "$1" "$shots/parts/$1"
}

for dpi in 96 192; do
  run_with 0 "$dpi"
  run_with 1 "$dpi"
done
echo "x11 colour scheme test passed; pictures in $shots"
