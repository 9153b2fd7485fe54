# shellcheck shell=bash
# The one harness of the tests and benchmarks that run the real program. Sourced, it gives a run
# a folder of its own (the program's copy, its state file beside it, a home, configuration and
# runtime folder), a session bus of its own, an X server of its own with a window manager, bounded
# waits for what only the program brings about, the program's own window found by its process,
# and a teardown that ends all it started and removes the folder, whether the run passes or fails.
# Then the helpers that read the window and the saved record.
# The sourcing script sets `program` (the file to copy, when there is one) and `deadline` (in
# SECONDS) or `wait_seconds` (the bound of each wait), calls begin_session, then starts what it
# needs: start_session_bus, start_xvfb_with_openbox (or start_wayland_desktop of
# wayland_desktop.sh), start_orvel.

# Ends the test when a tool is missing.
require_tools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    echo "missing tools: ${missing[*]} (scripts/install-deps.sh tests installs them)" >&2
    exit 1
  fi
}

# A folder of its own for the program (its state file goes beside the executable, named orvel or
# orvel.exe) and for its home, configuration and runtime files. Nothing of the caller's desktop
# reaches the run: no display, bus or session manager until the run starts its own. Everything
# started goes into pids, and end_session ends it.
begin_session() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/orvel-session-XXXXXX")
  pids=()
  teardown_steps=()
  trap end_session EXIT
  # Reports on the run's own standard error, also from a check whose output is silenced.
  exec {report}>&2
  mkdir "$work/bin" "$work/home"
  if [[ -n ${program:-} ]]; then
    program_copy=$work/bin/orvel
    [[ $program == *.exe ]] && program_copy+=.exe
    cp "$program" "$program_copy"
  fi
  state=$work/bin/dataclc.dat
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
  export XDG_DATA_HOME=$work/home/.local/share XDG_STATE_HOME=$work/home/.local/state
  export XDG_RUNTIME_DIR=$work/home/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
}

# Runs the functions named in teardown_steps (stopping what is not a process of the run's own, such
# as a Wine server), then ends the started processes, the last started first (the program before
# its display and bus): each gets SIGTERM and five seconds, then SIGKILL, so that a hung one cannot
# hold the run.
end_session() {
  local step index pid
  for step in "${teardown_steps[@]}"; do "$step" || true; done
  for ((index = ${#pids[@]} - 1; index >= 0; --index)); do
    pid=${pids[index]}
    kill "$pid" 2>/dev/null || continue
    for _ in {1..100}; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}

# Runs a server the run depends on, put before its command: the kernel ends it too should the run
# be killed before its teardown. A simple command, not a function, so that the process started in
# the background is the server itself, whose parent is the run.
as_server=(setpriv --pdeathsig KILL --)

# A session bus of the run's own, as a desktop login has one: a running Orvel elsewhere cannot
# take the start over, and the bus names the run's programs take are nobody else's.
start_session_bus() {
  local address
  mkfifo "$work/session-bus"
  "${as_server[@]}" dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus-socket" \
    --print-address=3 3>"$work/session-bus" >"$work/session-bus.log" 2>&1 &
  pids+=($!)
  read -r -t 30 address <"$work/session-bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$address
}

# Reports the failure with the last words of every log of the session (the program's, the X
# server's, the window manager's or compositor's) and what a test that has more to show puts in
# failure_details, keeps a picture of the screen in the test's working folder (ctest's is in the
# build folder), and ends the test.
fail() {
  echo "FAIL: $*" >&"$report"
  local log
  for log in "$work"/*.log; do
    [[ -s $log ]] || continue
    echo "--- last lines of ${log##*/}" >&"$report"
    tail -n 40 "$log" >&"$report"
  done
  if declare -F failure_details >/dev/null; then failure_details >&"$report"; fi
  if [[ -n ${DISPLAY:-} ]] && command -v xwd >/dev/null; then
    local picture=$PWD/${test_name:-$(basename "$0" .sh)}-failure.xwd
    xwd -root -silent >"$picture" 2>/dev/null && echo "screen at the failure: $picture (xwud -in shows it)" >&"$report"
  fi
  exit 1
}

# Runs the command until it succeeds; fails the run when the bound comes first: the run's deadline
# (in SECONDS), or wait_seconds from the wait's start, whichever is sooner (60 s when neither is set).
wait_for() {
  local what=$1 limit=${deadline:-$((SECONDS + ${wait_seconds:-60}))}
  shift
  if [[ -n ${wait_seconds:-} ]] && ((SECONDS + wait_seconds < limit)); then limit=$((SECONDS + wait_seconds)); fi
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < limit)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Whether process $2 owns the name $1 on the session bus: until then a call to the name would have
# the bus start a service of that name of its own.
owns_bus_name() {
  test "$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" | awk '/uint32/ {print $2}')" = "$2"
}

# An X server of its own, its screen $1 pixels large (default 1280x1024), with openbox as the
# window manager; sets DISPLAY.
start_xvfb_with_openbox() {
  local display size=${1:-1280x1024}
  # Xvfb picks a free display and writes its number to the pipe. Without -noreset the server
  # would start afresh whenever its last client leaves, dropping whoever connects at that moment.
  mkfifo "$work/display"
  # The number is the server's for its life: no other server, a test's or the desktop's, can take
  # it, and the test's programs reach no other.
  "${as_server[@]}" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 30 display <"$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$display
  "${as_server[@]}" openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "the window manager" wm_running
}

window=
# The program to start: the copy in $work/bin unless the run sets another command.
orvel_command=()
# The shown Orvel windows of process $orvel_pid (its _NET_WM_PID): an earlier Orvel's window may
# still be on the server for a moment after that program has ended. The launchers in
# orvel_command exec the program, so its pid stays the one the shell started.
orvel_shown() {
  kill -0 "$orvel_pid" 2>/dev/null || fail "orvel ended before its window showed"
  xdotool search --all --onlyvisible --pid "$orvel_pid" --name '^Orvel$'
}
start_orvel() {
  if ((${#orvel_command[@]})); then
    "${orvel_command[@]}" >>"$work/orvel.log" 2>&1 &
  else
    "$program_copy" >>"$work/orvel.log" 2>&1 &
  fi
  orvel_pid=$!
  pids+=("$orvel_pid")
  wait_for "the Orvel window" orvel_shown
  window=$(orvel_shown | head -n 1)
  wait_for "the window manager to take the window" managed
}
# The window manager has taken the window in: it says the window is in its normal state and what
# frame it has (geometry reads that frame). Whether the new window also gets the keyboard is the
# window manager's choice (KWin's focus-stealing prevention weighs timestamps), so only a test that
# types waits for that as well.
managed() {
  xprop -id "$window" WM_STATE | grep -q 'window state: Normal' &&
    xprop -id "$window" _NET_FRAME_EXTENTS | grep -q ' = '
}
# Whether the window (default: the Orvel window) has the keyboard.
is_active() { test "$(xdotool getactivewindow 2>/dev/null)" = "${1:-$window}"; }

# The frame's top-left and the client's size: "x y width height". The frame is the client's place
# less the extents the window manager gives its frame; a compositor's frame may also have an
# invisible border for resizing, which is not part of the window's place.
geometry() {
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$' | tr -d ,)
  xwininfo -id "$window" | awk -v extents="${extents:-0 0 0 0}" '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF}
    END {split(extents, e, " "); print x - e[1], y - e[3], w, h}'
}

# The frame's top-left corner and its outer size: "x y width height".
frame_rect() {
  local extents x y width height l r t b
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$' | tr -d ,)
  read -r l r t b <<<"${extents:-0 0 0 0}"
  read -r x y width height < <(geometry)
  echo "$x $y $((width + l + r)) $((height + t + b))"
}

# The frame, read into left, top, width and height, meets the arithmetic condition $1 before the
# deadline; else the test fails, saying $2.
frame_meets() { read -r left top width height <<<"$(frame_rect)" && (($1)); }
expect_frame() {
  local condition=$1 description=$2
  until frame_meets "$condition"; do
    ((SECONDS < deadline)) || fail "$description: the window is at $left,$top, $width x $height"
    sleep 0.1
  done
}

is_above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
is_not_above() { ! is_above; }
exited() { ! kill -0 "$orvel_pid" 2>/dev/null; }
clipboard_is() { test "$(xclip -o -selection clipboard 2>/dev/null)" = "$1"; }

# The centre of the control $1 (TopToggle, MenuButton, ...) in the window, as x y: where the form
# has it, which orvel_form_place, built beside the program, tells.
control_centre() {
  local width height x y form_width form_height place=("$(dirname "$program")/orvel_form_place")
  [[ $program == *.exe ]] && place=(wine "${place[0]}.exe")
  read -r _ _ width height < <(geometry)
  read -r x y form_width form_height < <("${place[@]}" "$1" | tr -d '\r')
  echo "$((width * x / form_width)) $((height * y / form_height))"
}
# Clicks the control $1 at its centre.
click_control() {
  local x y
  read -r x y < <(control_centre "$1")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
click_top_toggle() { click_control TopToggle; }

le32() { printf '%02x %02x %02x %02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
# The 40-byte record of the default options and font with the on-top byte $1, at $2,$3.
expected_record() {
  echo "$1 00 00 00 00 ff ff ff ff 00 00 00 00 $(le32 "$2") $(le32 "$3") 07 56 65 72 64 61 6e 61" \
    "f3 ff ff ff 00 00 00 00 00 00 00"
}
record() { od -An -v -tx1 "$state" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# The state file of the default options and font, on top, with the corner at $1,$2.
write_record() {
  local hex
  hex=$(expected_record 01 "$1" "$2")
  printf '%b' "$(sed 's/ /\\x/g; s/^/\\x/' <<<"$hex")" >"$state"
}

# The program ended after $1, with status 0.
expect_exit_after() {
  wait_for "orvel to exit after $1" exited
  wait "$orvel_pid" || fail "orvel exited with status $? after $1"
}

# The program ended after $1 with status 0 and saved on-top byte $2 and the place read into left
# and top.
expect_saved_after() {
  expect_exit_after "$1"
  [[ "$(record)" == "$(expected_record "$2" "$left" "$top")" ]] ||
    fail "state after $1: $(record), expected $(expected_record "$2" "$left" "$top")"
}

# Starts the program on the record with the corner at $1,$2.
start_at() {
  write_record "$1" "$2"
  start_orvel
}

# Closes the window with Alt+F4; the saved record is the one start_at wrote, with the corner where
# the window showed (read into left and top).
close_and_expect_saved_corner() {
  wait_for "the window to be active" is_active
  xdotool key alt+F4
  expect_saved_after "Alt+F4" 01
}

# A restart comes back not on top, at the place and size read into left, top, width and height.
restart_unpinned() {
  start_orvel
  is_not_above || fail "the restarted window is on top again"
  [[ "$(geometry)" == "$left $top $width $height" ]] || fail "the restarted window moved: $(geometry)"
}
