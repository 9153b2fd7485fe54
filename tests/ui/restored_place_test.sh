#!/usr/bin/env bash
# The real orvel program on an X server with a window manager shows a restored window whole,
# moved the least distance, on the screen that holds its stored corner:
#   small-screen   closed at (500, 430) on a larger screen, started on 800 x 600;
#   double-scale   closed there at 1x, started at 2x (QT_SCALE_FACTOR=2) on 1280 x 1024;
#   second-screen  left on a second screen beside the primary, past that screen's corner: it
#                  stays on that screen; a corner on no screen opens centred on the primary.
# The saved place is the window's top-left corner, as ever.
# Usage: restored_place_test.sh PATH_TO_ORVEL CASE
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

usage="usage: restored_place_test.sh PATH_TO_ORVEL small-screen|double-scale|second-screen"
program=${1:?$usage}
case_name=${2:?$usage}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

source "$(dirname "$0")/../harness/session.sh"
require_tools Xvfb openbox dbus-daemon xdotool xprop xwininfo xrandr
begin_session
start_session_bus
test_name=restored_place_test_$case_name

case $case_name in
small-screen)
  start_xvfb_with_openbox 800x600
  start_at 500 430
  # Only as far left as it must go to show whole, not up or down.
  expect_frame 'left + width == 800 && top == 430' "not moved left to the screen's edge"
  ((width > 300)) || fail "a window $width pixels wide fits at 500 already"
  close_and_expect_saved_corner
  ;;
double-scale)
  start_xvfb_with_openbox 1280x1024
  orvel_command=(env QT_SCALE_FACTOR=2 "$work/bin/orvel")
  start_at 500 430
  # The stored corner is (1000, 860) in device pixels. The window moves left to the screen's edge;
  # frame margins of an odd number of device pixels round at this scale.
  expect_frame 'left >= 0 && top >= 0 && left + width <= 1280 && left + width >= 1278 && top + height <= 1024' \
    "not moved whole onto the screen"
  ((width > 280)) || fail "a window $width pixels wide fits at 1000 already"
  ;;
second-screen)
  # One X screen shown on two monitors: the primary and a smaller one right of it, level at the
  # top, as RandR describes a desktop of two screens.
  start_xvfb_with_openbox 2080x1024
  xrandr --setmonitor '*primary' 1280/338x1024/270+0+0 screen >/dev/null
  xrandr --setmonitor second 800/211x600/158+1280+0 none >/dev/null
  start_at 1900 560
  expect_frame 'left + width == 2080 && top + height == 600' "not moved into the second screen's corner"
  close_and_expect_saved_corner
  # Below the second screen: on no screen at all.
  start_at 1500 800
  expect_frame 'left == 640 - width / 2 && top == 512 - height / 2' "not centred on the primary"
  ;;
*)
  echo "$usage" >&2
  exit 2
  ;;
esac
echo "1 passed, 0 failed"
