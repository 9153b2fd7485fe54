#!/usr/bin/env bash
# orvel.exe under Wine's X11 driver on Xvfb with openbox shows a restored window whole, moved the
# least distance onto the screen:
#   small-screen  closed at (500, 430) on a larger screen, started on 800 x 600 at 96 dots per inch;
#   double-dpi    closed there at 96, started at 192 dots per inch on 1280 x 1024.
# Usage: x11_restored_place_test.sh orvel.exe PREFIX_FOLDER CASE
# Runs in a Wine prefix of its own in PREFIX_FOLDER, kept between runs, which keeps the X11 driver
# while the other tests use the null one.
set -euo pipefail
usage="usage: x11_restored_place_test.sh orvel.exe PREFIX_FOLDER small-screen|double-dpi"
program=${1:?$usage}
prefixes=$(mkdir -p "${2:?$usage}" && cd "$2" && pwd)
case_name=${3:?$usage}
deadline=$((SECONDS + ${ORVEL_X11_SECONDS:-240}))
test_name=x11_restored_place_test_$case_name

source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/../harness/wine.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wine wineserver

case $case_name in
small-screen) screen=800x600 dpi=96 ;;
double-dpi) screen=1280x1024 dpi=192 ;;
*) echo "$usage" >&2; exit 2 ;;
esac
begin_wine_x11_session "$program" "$prefixes/wine-prefix" "$screen"
stop_wine_server
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
stop_wine_server

start_at 500 430
read -r screen_width screen_height <<<"${screen/x/ }"
# Whole on the screen, moved left until its right edge meets the screen's and not up. Wine puts
# the client where its own frame would have it, so the window manager's frame, which is what X
# shows, lies a few pixels off the place orvel.exe chose (the Windows tests check that place).
expect_frame "left >= 0 && left + width <= $screen_width && left + width > $screen_width - 8 &&
  top >= 430 && top + height <= $screen_height" "not moved left to the screen's edge"
((width > screen_width - 500)) || fail "a window $width pixels wide fits at 500 already"
wait_for "the window to be active" is_active
xdotool key alt+F4
expect_exit_after Alt+F4
echo "x11 restored place test $case_name passed"
