#!/usr/bin/env bash
# The real orvel program on Qt's offscreen platform with no X display and no session bus at all,
# as on a build server or in a container: it starts, and a termination signal closes it as the
# close box does, saving its state.
# Usage: offscreen_start_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: offscreen_start_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-60}))

source "$(dirname "$0")/../harness/session.sh"
# No display and no bus: the session has neither until it starts its own, and the caller's bus,
# where another Orvel may run or this one would take the program's name, is left out.
begin_session
export QT_QPA_PLATFORM=offscreen

# Up once it handles SIGTERM: the handler is set just before the window's first show and event loop.
# Until its exec the started process is a copy of this shell, whose EXIT trap catches SIGTERM too:
# only once it runs the program are the signals it catches Orvel's.
handles_sigterm() {
  kill -0 "$orvel_pid" 2>/dev/null || fail "orvel ended at start"
  [[ /proc/$orvel_pid/exe -ef $work/bin/orvel ]] || return 1
  local caught
  caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$orvel_pid/status")
  (((16#$caught >> (15 - 1)) & 1))
}

"$work/bin/orvel" >>"$work/orvel.log" 2>&1 &
orvel_pid=$!
pids+=("$orvel_pid")
wait_for "orvel to handle SIGTERM" handles_sigterm
kill -TERM "$orvel_pid"
expect_exit_after SIGTERM
[[ -s $state ]] || fail "no state saved after SIGTERM"
echo "1 passed, 0 failed"
