# shellcheck shell=bash
# Sourced by the desktop tests after the harness's session.sh: a later start of orvel, as a launcher or a
# desktop shortcut starts it, summons the running window instead of opening a second one.

# The X server's current time, as a launcher puts it in a startup id: the time of a property
# change on the root window.
clock_ticked() {
  xprop -root -f _ORVEL_TEST_CLOCK 8s -set _ORVEL_TEST_CLOCK "$RANDOM"
  grep -q '(_ORVEL_TEST_CLOCK), time' "$1"
}
x_server_time() {
  local events=$work/clock-events xev_pid
  : >"$events"
  # xev watches from the moment it has started: the property changes until it reports one.
  xev -root -event property >"$events" 2>/dev/null &
  xev_pid=$!
  pids+=("$xev_pid")
  wait_for "the X server's time" clock_ticked "$events"
  kill "$xev_pid"
  grep -o '(_ORVEL_TEST_CLOCK), time [0-9]*' "$events" | tail -n 1 | grep -o '[0-9]*$'
}

orvel_windows() { xdotool search --onlyvisible --name '^Orvel$' | wc -l; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# Makes window $1 active. A window manager stamps an activation request without a time with its
# own clock when it gets to it, so a request still queued behind a busy window manager would come
# out newer than the startup id of the summon that follows and make it refuse that summon. Hence
# no request goes to a window that is already active, and each request is waited for until it has
# taken effect, never sent again.
make_active() {
  is_active "$1" && return 0
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_for "window $1 to become active ($2)" is_active "$1"
}

# Starts orvel with the arguments given as a launcher does, with a startup id that carries the X
# server's current time, and expects it to end at once with status 0.
summon() {
  local time launch_pid
  time=$(x_server_time) || exit 1
  DESKTOP_STARTUP_ID="orvel-test-$$-${summons}_TIME$time" "$work/bin/orvel" "$@" >>"$work/orvel.log" 2>&1 &
  launch_pid=$!
  pids+=("$launch_pid")
  wait_for "the second orvel $* to end" ended "$launch_pid"
  wait "$launch_pid" || fail "the second orvel $* ended with status $?"
  summons=$((summons + 1))
}

# Copies the result box (Tab selects its text) and goes back to the expression box.
expect_result() {
  xdotool key Tab ctrl+c shift+Tab
  wait_for "the result $1 ($2)" clipboard_is "$1"
}

# Another window that can take the focus from Orvel.
other_window_shown() { xdotool search --onlyvisible --class '^xlogo$'; }
start_other_window() {
  xlogo >>"$work/xlogo.log" 2>&1 &
  pids+=($!)
  wait_for "the other window" other_window_shown
  other_window_shown | head -n 1
}

# With the running window $window and another window $1 (an xlogo of its own when not given):
# each round makes the other one active, summons the window, types over its selected expression,
# then has `orvel 6*7` computed in it.
summons=0
check_summons() {
  local other=${1:-} round
  require_tools xev xclip xlogo
  [[ -n $other ]] || other=$(start_other_window)
  for round in 1 2 3; do
    make_active "$other" "round $round"
    summon
    wait_for "the summoned window to be active (round $round)" is_active "$window"
    [[ $(orvel_windows) == 1 ]] || fail "a second Orvel window appeared (round $round)"
    # The caret is in the expression box with its whole text selected: typing replaces it.
    xdotool type --delay 40 "$round+1"
    xdotool key Return
    expect_result $((round + 1)) "typed in round $round"

    make_active "$other" "again in round $round"
    summon '6*7'
    wait_for "the window summoned with 6*7 to be active (round $round)" is_active "$window"
    expect_result 42 "6*7 in round $round"
    [[ $(orvel_windows) == 1 ]] || fail "a second Orvel window appeared (round $round)"
  done
}
