#!/usr/bin/env bash
# The real orvel program on an X server with a window manager, driven as a user would drive it:
# first start without a state file, type an expression, Enter, recall it with Up, copy the result,
# later starts summon the running window, unpin the window, close it through the window manager,
# check the saved bytes; then a restart that restores the state and a SIGTERM that still saves it.
# Usage: end_to_end_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: end_to_end_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/summon_checks.sh"
require_tools Xvfb openbox dbus-daemon xdotool xclip xprop xwininfo od setpriv
begin_session
start_session_bus
start_xvfb_with_openbox


# First start: no state file, so the window is centred and stays on top.
[[ ! -e $state ]] || fail "a state file exists before the first start"
start_orvel
wait_for "the window to be active" is_active
read -r left top width height < <(geometry)
is_above || fail "the window does not start on top"

# The first start centres the window, frame and all, on the work area.
frame_geometry() {
  local frame=$window parent
  while parent=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ {print $4}') &&
    ! xwininfo -id "$parent" | grep -q '(the root window)'; do
    frame=$parent
  done
  xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}'
}
read -r frame_x frame_y frame_width frame_height < <(frame_geometry)
read -r area_x area_y area_width area_height < <(xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $2, $3, $4, $5}')
off_x=$((frame_x - area_x - (area_width - frame_width) / 2))
off_y=$((frame_y - area_y - (area_height - frame_height) / 2))
((off_x * off_x <= 1 && off_y * off_y <= 1)) ||
  fail "the first start is not centred: frame $frame_width x $frame_height at $frame_x,$frame_y," \
    "work area $area_width x $area_height at $area_x,$area_y"

xdotool type --delay 40 '2*(3+4)^2'
xdotool key Return
# Escape empties the expression box; Up brings the computed expression back.
xdotool key Escape Up ctrl+a ctrl+c
wait_for "the recalled expression on the clipboard" clipboard_is '2*(3+4)^2'
# Tab moves into the result box and selects its text; copy it.
xdotool key Tab ctrl+c
wait_for "the result 98 on the clipboard" clipboard_is 98
check_summons
# An expression that starts with a minus is no option: it needs no "--".
summon -5+3
expect_result -2 "orvel -5+3"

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

# Two starts at the same moment: the one that takes the bus name shows the window, the other hands
# its request to it, whichever comes first, and ends.
"$work/bin/orvel" >>"$work/orvel.log" 2>&1 &
first=$!
"$work/bin/orvel" '6*7' >>"$work/orvel.log" 2>&1 &
second=$!
pids+=("$first" "$second")
one_ended() { ! kill -0 "$first" 2>/dev/null || ! kill -0 "$second" 2>/dev/null; }
wait_for "one of two starts at the same moment to end" one_ended
if kill -0 "$first" 2>/dev/null; then orvel_pid=$first handed=$second; else orvel_pid=$second handed=$first; fi
wait "$handed" || fail "the start that handed over ended with status $?"
wait_for "the Orvel window" orvel_shown
window=$(orvel_shown | head -n 1)
wait_for "the window of two starts to be active" is_active
expect_result 42 "6*7 from one of two starts"
[[ $(orvel_windows) == 1 ]] || fail "two starts at the same moment showed two windows"
kill -TERM "$orvel_pid"
expect_exit_after SIGTERM

# A state file beside the program in a folder the user cannot write (a system-wide install, a
# read-only medium) is read; the save goes to the user's config folder and leaves it as it was.
readonly_dir=$work/readonly
user_home=$work/user-home
mkdir "$readonly_dir" "$user_home"
cp "$program" "$readonly_dir/orvel"
for byte in $(expected_record 00 200 150); do printf "\\x$byte"; done >"$readonly_dir/dataclc.dat"
chmod 755 "$readonly_dir/orvel"
chmod 444 "$readonly_dir/dataclc.dat"
chmod 555 "$readonly_dir"
user_env=(env HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" XDG_CACHE_HOME="$user_home/.cache"
  XDG_RUNTIME_DIR="$user_home/runtime")
mkdir -m 700 "$user_home/runtime"
if ((EUID == 0)); then
  # Permissions do not stop root: run as an unprivileged user, who reaches the folders it needs.
  chmod 711 "$work"
  chown -R nobody "$user_home"
  orvel_command=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${user_env[@]}" "$readonly_dir/orvel")
else
  orvel_command=("${user_env[@]}" "$readonly_dir/orvel")
fi
start_orvel
wait_for "the window to be active" is_active
read -r left top width height < <(geometry)
[[ "$left $top" == "200 150" ]] || fail "the window did not open where the file beside the program says: $left $top"
is_not_above || fail "the window is on top although the file beside the program says otherwise"
xdotool key alt+F4
expect_exit_after Alt+F4
[[ "$(state=$user_home/.config/orvel/dataclc.dat record)" == "$(expected_record 00 200 150)" ]] ||
  fail "state saved in the config folder: $(state=$user_home/.config/orvel/dataclc.dat record)"
[[ "$(state=$readonly_dir/dataclc.dat record)" == "$(expected_record 00 200 150)" ]] ||
  fail "the file beside the program changed"

echo "1 passed, 0 failed"
