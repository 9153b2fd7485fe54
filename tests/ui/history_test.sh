#!/usr/bin/env bash
# The real orvel program on an X server with a window manager: expressions computed in one run come
# back with Up after a restart, a repeat takes one place, saves keep the files' modes, and a
# history file of any content starts the window as usual and keeps what it holds.
# Usage: history_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: history_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

source "$(dirname "$0")/../harness/session.sh"
require_tools Xvfb openbox dbus-daemon xdotool xclip xprop xwininfo
begin_session
start_session_bus
start_xvfb_with_openbox
history=$work/bin/orvel-history.txt

# The expression box holds $1, copied through the clipboard.
expression_is() {
  xdotool key ctrl+a ctrl+c
  wait_for "\"$1\" in the expression box" clipboard_is "$1"
}
start_active() {
  start_orvel
  wait_for "the window to be active" is_active
}
close_orvel() {
  xdotool key alt+F4
  expect_exit_after Alt+F4
}

start_active
for expression in '6*7' '2+3'; do
  xdotool type --delay 40 "$expression"
  xdotool key Return Escape
done
close_orvel
[[ "$(cat "$history")" == $'6*7\n2+3' ]] || fail "history saved: $(cat "$history")"

start_active
xdotool key Up
expression_is '2+3'
xdotool key Up
expression_is '6*7'
close_orvel

# The user's private files stay private, and an expression computed ten times in a row takes one
# place.
chmod 600 "$history" "$work/bin/dataclc.dat"
start_active
for _ in 1 2 3 4 5 6 7 8 9 10; do
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 '1+1'
  xdotool key Return
done
close_orvel
[[ "$(cat "$history")" == $'6*7\n2+3\n1+1' ]] || fail "history saved after ten 1+1: $(cat "$history")"
[[ "$(stat -c %a "$history" "$work/bin/dataclc.dat")" == $'600\n600' ]] ||
  fail "modes after a save: $(stat -c %a "$history" "$work/bin/dataclc.dat")"

# A 3 MB line of zero bytes, binary bytes, invalid UTF-8 and control characters: only the whole
# line after them comes back, and the window computes as usual. The lines it cannot take stay.
hostile_lines() {
  head -c 3000000 /dev/zero
  printf '\n\xfe\xff\x01\x02\n2+\xff\n\x1b[2J\n'
}
{ hostile_lines; printf '6*7\n'; } >"$history"
start_active
xdotool key Up
expression_is '6*7'
xdotool key ctrl+a BackSpace
xdotool type --delay 40 '1+1'
xdotool key Return Tab ctrl+c
wait_for "the result 2 on the clipboard" clipboard_is 2
close_orvel
cmp -s "$history" <(hostile_lines; printf '6*7\n1+1\n') ||
  fail "history saved after a hostile file: $(tail -c 40 "$history" | od -c | head -5)"

echo "1 passed, 0 failed"
