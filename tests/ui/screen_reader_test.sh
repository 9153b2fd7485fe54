#!/usr/bin/env bash
# The real orvel program as a screen reader sees it: on an X display with the session's
# accessibility bus, checked from outside by screen_reader_check.py.
# Usage: screen_reader_test.sh PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: screen_reader_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-120}))
bus_launcher=/usr/libexec/at-spi-bus-launcher
# Debian's Python with its accessibility bindings, whatever python3 is first on the path.
python=/usr/bin/python3

source "$(dirname "$0")/../harness/session.sh"
require_tools Xvfb openbox xprop xdotool dbus-daemon dbus-send "$bus_launcher" "$python"
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "missing: python3-pyatspi (scripts/install-deps.sh tests installs it)" >&2; exit 1; }
begin_session
start_session_bus
start_xvfb_with_openbox

"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for "the accessibility bus" owns_bus_name org.a11y.Bus "${pids[-1]}"
# Qt asks the session whether a screen reader runs; a screen reader's session says so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_orvel
"$python" "$(dirname "$0")/screen_reader_check.py" || fail "the screen reader's view of the window"
kill -TERM "$orvel_pid"
wait_for "orvel to exit" exited
echo "1 passed, 0 failed"
