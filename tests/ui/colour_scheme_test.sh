#!/usr/bin/env bash
# The real orvel program follows the desktop's dark or light choice: a stand-in settings portal on
# a bus of the test's own says dark, the window and its About box show dark; the portal switches
# to light and the window turns light within two seconds, the About box shows light. Read from
# the windows' pixels. In both schemes every part of the window and its menu reads at 3:1
# against what it sits on: the pin in both states, the menu's separators, the check box of "Keep
# history", Round's radio marks and the font dialog's check boxes. With ORVEL_COLOUR_PICTURES set to a folder, pictures of both
# windows in both schemes, and those the parts were measured on, are kept there. QT_SCALE_FACTOR
# and LANGUAGE reach the program.
# Usage: colour_scheme_test.sh PATH_TO_ORVEL PATH_TO_STAND_IN_PORTAL [--without-read-one]
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

usage="usage: colour_scheme_test.sh PATH_TO_ORVEL PATH_TO_STAND_IN_PORTAL [--without-read-one]"
program=${1:?$usage}
portal=${2:?$usage}
portal_options=("${@:3}")
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-240}))
test_name=colour_scheme_test
pictures=${ORVEL_COLOUR_PICTURES:-}

source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/../harness/window_lightness.sh"
require_tools Xvfb openbox dbus-daemon dbus-send xdotool xprop xwininfo xwd convert
begin_session
# A session bus of the test's own, which only this test's programs use.
start_session_bus
start_xvfb_with_openbox

"$portal" 1 "${portal_options[@]}" >"$work/portal.log" 2>&1 &
portal_pid=$!
pids+=("$portal_pid")
portal_serves() {
  kill -0 "$portal_pid" 2>/dev/null || fail "the stand-in portal ended"
  owns_bus_name org.freedesktop.portal.Desktop "$portal_pid"
}
wait_for "the stand-in portal" portal_serves
failure_details() { echo "lightness of the window: $(lightness "$window" 2>&1)"; }

parts_pictures=${pictures:-$work}/parts

# The parts of the window and its menu in scheme $1, each read at 3:1 from the pixels; the
# options are as they were afterwards. An unchecked item shows its empty box.
check_parts() {
  mkdir -p "$parts_pictures/$1"
  check_pin_parts "$1" "$parts_pictures/$1"
  check_menu_parts "$1" "$parts_pictures/$1" --boxed
  # The font dialog's two check boxes, Strikeout and Underline; "Font..." is the fifth item.
  open_options_menu
  xdotool key --delay 100 Down Down Down Down Down Return
  wait_for "the font dialog" font_dialog
  steady_picture "$(font_dialog)" "$parts_pictures/$1/font-dialog.png"
  expect_parts "the $1 font dialog's check boxes" boxes "$parts_pictures/$1/font-dialog.png" 2
  xdotool key Escape
  wait_for "the font dialog to close" no_font_dialog
}
# The program's shown dialog window besides the main window.
font_dialog() {
  local shown
  for shown in $(new_windows "$window"); do
    xprop -id "$shown" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$shown" && return
  done
  return 1
}
no_font_dialog() { ! font_dialog; }

keep_picture() { if [[ -n $pictures ]]; then mkdir -p "$pictures" && window_picture "$1" "$pictures/$2.png"; fi; }

# The About box, opened through Menu and its last item, shows scheme $1; then it is closed.
check_about_box() {
  local about
  wait_for "the window to be active" is_active
  open_about_box
  expect_scheme "$1" "$about" "the $1 About box"
  keep_picture "$about" "qt-about-$1"
  close_about_box
}

start_orvel
wait_for "the window to be active" is_active
xdotool type --delay 40 '2*(3+4)^2'
xdotool key Return
expect_scheme dark "$window" "the window to turn dark"
keep_picture "$window" qt-dark
check_about_box dark
check_parts dark

# Light from the switch on, within two seconds.
dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/example/StandInPortal \
  org.example.StandInPortal.Set string:color-scheme uint32:2 >/dev/null || fail "the stand-in portal did not switch"
switched=$(date +%s%N)
until lighter_than "$window" 0.6; do
  (($(date +%s%N) - switched < 2000000000)) || fail "the window is not light two seconds after the switch"
  sleep 0.05
done
keep_picture "$window" qt-light
check_about_box light
check_parts light

echo "1 passed, 0 failed"
