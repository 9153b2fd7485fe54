#!/usr/bin/env bash
# orvel.exe under Wine's X11 driver on Xvfb with openbox: the window manager learns of the on-top
# toggle (_NET_WM_STATE_ABOVE set and cleared), Escape keeps the window, and a screenshot is kept,
# once at 96 and once at 192 dots per inch, where the window must grow with the density.
# Usage: x11_window_test.sh orvel.exe SCREENSHOT_FOLDER
# Runs in a Wine prefix of its own (WINEPREFIX_X11, default: beside the screenshots), which keeps
# the X11 driver while the other tests use the null one.
set -euo pipefail
program=${1:?usage: x11_window_test.sh orvel.exe SCREENSHOT_FOLDER}
shots=$(mkdir -p "${2:?usage: x11_window_test.sh orvel.exe SCREENSHOT_FOLDER}" && cd "$2" && pwd)
deadline=$((SECONDS + ${ORVEL_X11_SECONDS:-240}))

source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/../harness/wine.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import wine wineserver
begin_wine_x11_session "$program" "${WINEPREFIX_X11:-$shots/wine-prefix}"

above_after_escape() {
  exited && fail "Escape closed the window"
  is_above
}

run_at_dpi() {
  local dpi=$1
  stop_wine_server
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  stop_wine_server
  rm -f "$state"
  start_orvel
  wait_for "the window to start on top" is_above
  read -r left top width height < <(geometry)
  xdotool type --delay 40 '2*(3+4)^2'
  xdotool key Return
  import -window root "$shots/orvel-$dpi-dpi.png"
  click_top_toggle
  wait_for "the window to leave the top" is_not_above
  [[ "$(geometry)" == "$left $top $width $height" ]] || fail "the toggle moved the window: $(geometry)"
  # Escape keeps the window: the click after it still reaches the window, which handles its
  # input in order.
  xdotool key Escape
  click_top_toggle
  wait_for "the window to go back on top after Escape" above_after_escape
  xdotool key alt+F4
  wait_for "orvel to exit after Alt+F4" exited
  [[ -s $state ]] || fail "no state saved at $dpi dpi"
  echo "$width"
}

width_96=$(run_at_dpi 96)
width_192=$(run_at_dpi 192)
# Dialog units follow the dialog font, which follows the density.
((width_192 * 10 >= width_96 * 18)) || fail "at 192 dpi the window is $width_192 pixels wide, at 96 dpi $width_96"
echo "x11 window test passed; screenshots in $shots"
