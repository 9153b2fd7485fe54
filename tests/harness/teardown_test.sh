#!/usr/bin/env bash
# The harness leaves nothing behind for the tests beside it: a run that passes, one that fails and
# one that times out in a wait end the session bus, the X server, the window manager and a process
# that ignores SIGTERM, and remove the run's folder; a run killed outright (as a test runner kills
# one past its time) takes its servers down with it.
# Usage: teardown_test.sh
set -euo pipefail
harness=$(cd "$(dirname "$0")" && pwd)/session.sh
record=$(mktemp)
trap 'rm -f "$record"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Whether process $1 has ended: it is no more, or only its exit status waits to be collected.
gone() { [[ ! -e /proc/$1 ]] || [[ $(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) == Z* ]]; }
# Waits up to 20 s for process $1 to end.
expect_gone() {
  local pid=$1 what=$2
  for _ in {1..200}; do
    gone "$pid" && return 0
    sleep 0.1
  done
  fail "$what (process $pid) still runs"
}

# One run that starts a bus, a display with its window manager and a process that ignores SIGTERM,
# writes its folder and those processes' ids to the record, then ends as $1 says.
run() {
  bash -c '
    source "$1"
    wait_seconds=2
    begin_session
    # The picture a failure keeps goes into the folder that the teardown removes.
    cd "$work"
    start_session_bus
    start_xvfb_with_openbox
    bash -c "trap \"\" TERM; while :; do sleep 1; done" &
    pids+=($!)
    echo "$work ${pids[*]}" >"$2"
    case $3 in
    pass) exit 0 ;;
    fail) fail "as the test asks" ;;
    time-out) wait_for "what never comes" false ;;
    kill) kill -KILL $$ ;;
    esac
  ' run "$harness" "$record" "$1" >/dev/null 2>&1 || true
}

for ending in pass fail time-out kill; do
  : >"$record"
  # Without the shell's word on the run it kills.
  run "$ending" 2>/dev/null
  read -r work bus xvfb openbox hung <"$record" || fail "the $ending run did not start its session"
  expect_gone "$bus" "after a run that ended with $ending, the session bus"
  expect_gone "$xvfb" "after a run that ended with $ending, Xvfb"
  expect_gone "$openbox" "after a run that ended with $ending, openbox"
  if [[ $ending == kill ]]; then
    # Nothing is left to end the rest of a run killed outright.
    kill -KILL "$hung"
    rm -rf "$work"
  else
    expect_gone "$hung" "after a run that ended with $ending, the process that ignores SIGTERM"
    [[ ! -e $work ]] || fail "after a run that ended with $ending, its folder is left: $work"
  fi
done
echo "1 passed, 0 failed"
