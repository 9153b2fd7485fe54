#!/usr/bin/env bash
# The real orvel program on an X server with a window manager, driven as a user would drive it:
# first start without a state file, type an expression, Enter, recall it with Up, copy the result,
# unpin the window, close it through the window manager, check the saved bytes; then a restart
# that restores the state and a SIGTERM that still saves it.
# Usage: end_to_end_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: end_to_end_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

source "$(dirname "$0")/orvel_session.sh"
require_tools Xvfb openbox xdotool xclip xprop xwininfo od
begin_session
start_xvfb_with_openbox

clipboard_is() { test "$(xclip -o -selection clipboard 2>/dev/null)" = "$1"; }

# First start: no state file, so the window is centred and stays on top.
[[ ! -e $state ]] || fail "a state file exists before the first start"
start_orvel
read -r left top width height < <(geometry)
is_above || fail "the window does not start on top"

xdotool type --delay 40 '2*(3+4)^2'
xdotool key Return
# Escape empties the expression box; Up brings the computed expression back.
xdotool key Escape Up ctrl+a ctrl+c
wait_for "the recalled expression on the clipboard" clipboard_is '2*(3+4)^2'
# Tab moves into the result box and selects its text; copy it.
xdotool key Tab ctrl+c
wait_for "the result 98 on the clipboard" clipboard_is 98

click_top_toggle
wait_for "the window to leave the top" is_not_above
[[ "$(geometry)" == "$left $top $width $height" ]] || fail "the toggle moved the window: $(geometry)"

# Close through the window manager (openbox closes the active window on Alt+F4).
xdotool key alt+F4
expect_saved_after Alt+F4 00

# Restart: the saved position and the unpinned state come back; SIGTERM still saves.
restart_unpinned
click_top_toggle
wait_for "the window to go back on top" is_above
rm "$state"
kill -TERM "$orvel_pid"
expect_saved_after SIGTERM 01

echo "1 passed, 0 failed"
