#!/usr/bin/env bash
# The real orvel program on an X server with a window manager, driven as a user would drive it:
# first start without a state file, type an expression, Enter, copy the result, unpin the window,
# close it through the window manager, check the saved bytes; then a restart that restores the
# state and a SIGTERM that still saves it.
# Usage: end_to_end_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: end_to_end_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

missing=()
for tool in Xvfb openbox xdotool xclip xprop xwininfo od setpriv; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "missing tools: ${missing[*]} (scripts/install-deps.sh installs them)" >&2
  exit 1
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Reports on the test's own standard error, also from a check whose output is silenced.
exec {report}>&2
fail() {
  echo "FAIL: $*" >&"$report"
  [[ -s $work/orvel.log ]] && tail -n 60 "$work/orvel.log" >&"$report"
  exit 1
}

# Runs the command until it succeeds; fails the test at the deadline.
wait_for() {
  local what=$1
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# The state file goes beside the executable, so the program runs from a folder of its own.
mkdir "$work/bin" "$work/home"
cp "$program" "$work/bin/orvel"
state=$work/bin/dataclc.dat
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_RUNTIME_DIR=$work/home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Xvfb picks a free display and writes its number to the pipe. Without -noreset the server would
# start afresh whenever its last client leaves, dropping whoever connects at that moment.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 display <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$display
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for "the window manager" wm_running

window=
# The program to start: the copy in $work/bin unless a command is given.
orvel_command=("$work/bin/orvel")
orvel_shown() {
  kill -0 "$orvel_pid" 2>/dev/null || fail "orvel ended before its window showed"
  xdotool search --onlyvisible --name '^Orvel$'
}
start_orvel() {
  "${orvel_command[@]}" >>"$work/orvel.log" 2>&1 &
  orvel_pid=$!
  pids+=("$orvel_pid")
  wait_for "the Orvel window" orvel_shown
  window=$(xdotool search --onlyvisible --name '^Orvel$' | head -n 1)
  wait_for "the window to be active" test "$(xdotool getactivewindow 2>/dev/null)" = "$window"
}

# Client geometry: "x y width height"; the frame's top-left is x,y less the frame's left and top.
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Relative upper-left X/ {rx=$NF} /Relative upper-left Y/ {ry=$NF} /Width/ {w=$NF} /Height/ {h=$NF}
    END {print x - rx, y - ry, w, h}'
}

is_above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
is_not_above() { ! is_above; }
clipboard_is() { test "$(xclip -o -selection clipboard 2>/dev/null)" = "$1"; }
exited() { ! kill -0 "$orvel_pid" 2>/dev/null; }

le32() { printf '%02x %02x %02x %02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
# The 40-byte record of the default options and font with the on-top byte $1, at $2,$3.
expected_record() {
  echo "$1 00 00 00 00 ff ff ff ff 00 00 00 00 $(le32 "$2") $(le32 "$3") 07 56 65 72 64 61 6e 61" \
    "f3 ff ff ff 00 00 00 00 00 00 00"
}
record() { od -An -v -tx1 "$state" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# First start: no state file, so the window is centred and stays on top.
[[ ! -e $state ]] || fail "a state file exists before the first start"
start_orvel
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
# Tab moves into the result box and selects its text; copy it.
xdotool key Tab ctrl+c
wait_for "the result 98 on the clipboard" clipboard_is 98

# "<" sits at 7,3 in a 251 x 41 dialog-unit window, 20 x 16 units large.
xdotool mousemove --window "$window" $((width * 17 / 251)) $((height * 11 / 41)) click 1
wait_for "the window to leave the top" is_not_above
[[ "$(geometry)" == "$left $top $width $height" ]] || fail "the toggle moved the window: $(geometry)"

# Close through the window manager (openbox closes the active window on Alt+F4).
xdotool key alt+F4
wait_for "orvel to exit after Alt+F4" exited
wait "$orvel_pid" || fail "orvel exited with status $?"
[[ "$(record)" == "$(expected_record 00 "$left" "$top")" ]] ||
  fail "state after closing: $(record), expected $(expected_record 00 "$left" "$top")"

# Restart: the saved position and the unpinned state come back; SIGTERM still saves.
start_orvel
is_not_above || fail "the restarted window is on top again"
[[ "$(geometry)" == "$left $top $width $height" ]] || fail "the restarted window moved: $(geometry)"
xdotool mousemove --window "$window" $((width * 17 / 251)) $((height * 11 / 41)) click 1
wait_for "the window to go back on top" is_above
rm "$state"
kill -TERM "$orvel_pid"
wait_for "orvel to exit after SIGTERM" exited
wait "$orvel_pid" || fail "orvel exited with status $? after SIGTERM"
[[ -e $state && "$(record)" == "$(expected_record 01 "$left" "$top")" ]] ||
  fail "state after SIGTERM: $(record), expected $(expected_record 01 "$left" "$top")"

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
read -r left top width height < <(geometry)
[[ "$left $top" == "200 150" ]] || fail "the window did not open where the file beside the program says: $left $top"
is_not_above || fail "the window is on top although the file beside the program says otherwise"
xdotool key alt+F4
wait_for "orvel to exit after Alt+F4" exited
wait "$orvel_pid" || fail "orvel exited with status $?"
[[ "$(state=$user_home/.config/orvel/dataclc.dat record)" == "$(expected_record 00 200 150)" ]] ||
  fail "state saved in the config folder: $(state=$user_home/.config/orvel/dataclc.dat record)"
[[ "$(state=$readonly_dir/dataclc.dat record)" == "$(expected_record 00 200 150)" ]] ||
  fail "the file beside the program changed"

echo "1 passed, 0 failed"
