#!/usr/bin/env bash
# The real orvel program on an X server with a window manager, keys held with Alt: Alt+M opens the
# menu and typing goes on in the expression box once it closes; no other letter held with Alt is
# typed. In the language of LANGUAGE, first with a Latin keyboard layout, then with a Russian one
# (and the Latin one as the second layout, as a Russian desktop has them).
# Usage: LANGUAGE=ru keys_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: keys_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

source "$(dirname "$0")/../harness/session.sh"
require_tools Xvfb openbox dbus-daemon xdotool xclip xprop xwininfo setxkbmap
begin_session
start_session_bus
start_xvfb_with_openbox

# The expression box holds $1, copied through the clipboard; each check expects a new text.
expression_is() {
  xdotool key ctrl+a ctrl+c
  wait_for "\"$1\" in the expression box" clipboard_is "$1"
  # Back to the end, where typing goes on.
  xdotool key End
}
# A shown window of the program that the window manager leaves alone: the popup menu.
menu_shown() {
  local shown
  for shown in $(xdotool search --all --onlyvisible --pid "$orvel_pid" --name ''); do
    xwininfo -id "$shown" -all | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
menu_closed() { ! menu_shown; }
# Keys $@ open the menu; Escape closes it.
expect_menu_from() {
  xdotool key "$@"
  wait_for "the menu after $*" menu_shown
  xdotool key Escape
  wait_for "the menu to close" menu_closed
}

setxkbmap -layout us
start_orvel
wait_for "the window to be active" is_active

xdotool type --delay 40 '1+2'
xdotool key Return
xdotool key alt+x alt+e alt+1 alt+shift+x
expression_is '1+2'
expect_menu_from alt+m
xdotool type --delay 40 '*3'
expression_is '1+2*3'

# Russian first, Latin second: the key where M is types ь, and Qt finds the Latin letter.
setxkbmap -layout ru,us
expect_menu_from alt+Cyrillic_softsign
xdotool key alt+Cyrillic_che alt+Cyrillic_u
# Digits and signs are where the Latin layout has them.
xdotool type --delay 40 '+1'
expression_is '1+2*3+1'
if [[ ${LANGUAGE:-} == ru* ]]; then
  # The label's own М, where V is.
  expect_menu_from alt+Cyrillic_em
else
  xdotool key alt+Cyrillic_em
fi
xdotool type --delay 40 -- '-1'
expression_is '1+2*3+1-1'

echo "1 passed, 0 failed"
