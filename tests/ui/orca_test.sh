#!/usr/bin/env bash
# The real orvel program with the Orca screen reader, as a blind user meets it: Orca runs with
# speech-dispatcher's silent output and logs what it would say. A faulty expression and Enter
# must be answered with the hint and what the hint selects, a sound one with the value, each
# once, while the focus stays in the expression box; the window and its controls are spoken by
# their names.
# Usage: orca_test.sh PATH_TO_ORVEL
# On failure the end of Orca's log is printed; the log and a screenshot (xwd) stay in
# ORVEL_TEST_ARTIFACTS (default: the current folder).
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

program=${1:?usage: orca_test.sh PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))
bus_launcher=/usr/libexec/at-spi-bus-launcher
artifacts=${ORVEL_TEST_ARTIFACTS:-$PWD}
# Debian's Python with Orca's modules, whatever python3 is first on the path.
python=/usr/bin/python3

source "$(dirname "$0")/../harness/session.sh"
require_tools Xvfb openbox xprop xdotool xwd dbus-daemon dbus-send "$bus_launcher" speech-dispatcher "$python"
"$python" -c 'import orca.debug' 2>/dev/null ||
  { echo "missing: orca (scripts/install-deps.sh tests installs it)" >&2; exit 1; }
begin_session
start_session_bus
start_xvfb_with_openbox
log=$work/orca-debug.log

failure_details() {
  [[ -s $log ]] || return 0
  echo "--- the end of Orca's log ($artifacts/orca_test-debug.log):"
  tail -n 80 "$log"
  cp "$log" "$artifacts/orca_test-debug.log"
  xwd -root -silent -out "$artifacts/orca_test-screen.xwd" && echo "screenshot: $artifacts/orca_test-screen.xwd"
}

"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for "the accessibility bus" owns_bus_name org.a11y.Bus "${pids[-1]}"

# speech-dispatcher of its own, with the output module that speaks nothing, through libao's
# null driver, since there is no sound device.
mkdir "$work/speechd"
cat >"$work/speechd/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" --log-dir "$work/speechd" \
  >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_for "speech-dispatcher" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# What Orca said from line $since of its log on, one utterance a line.
since=1
spoken() {
  tail -n +"$since" "$log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*$/\1/p" | sed 's/ *$//'
}
# How often Orca said $1 (it may add a full stop) since the mark.
times_said() { spoken | awk -v text="$1" '$0 == text || $0 == text "." {n++} END {print n + 0}'; }
said() { (($(times_said "$1") > 0)); }
hear() { wait_for "Orca to say \"$1\"" said "$1"; }
mark() { since=$(($(wc -l <"$log") + 1)); }
# The objects Orca took for the focus since the mark.
focus_since_mark() { tail -n +"$since" "$log" | grep -o 'locusOfFocus: \[[^]]*\]' | sort -u; }

"$python" "$(dirname "$0")/run_orca.py" "$log" >"$work/orca.log" 2>&1 &
pids+=($!)
hear "Screen reader on"

# Orca itself tells Qt that a screen reader runs.
start_orvel
hear "Orvel dialog"
hear "Expression text"

# Presses Enter on the expression $1 and expects to hear $2 once, the focus staying in the
# expression box. Escape then empties the box; its echo closes what belongs to Enter.
enter_expression_and_hear() {
  local expression=$1 utterance=$2
  xdotool type --delay 60 "$expression"
  mark
  xdotool key Return
  hear "$utterance"
  xdotool key Escape
  hear "escape"
  (($(times_said "$utterance") == 1)) ||
    fail "after $expression and Enter Orca said \"$utterance\" $(times_said "$utterance") times"
  [[ $(focus_since_mark) == "locusOfFocus: [text | Expression]" ]] ||
    fail "after $expression and Enter the focus left the expression box: $(focus_since_mark)"
}

# The hint, and the unknown name that it selects.
enter_expression_and_hear "2+foo" "Unknown constant, foo selected"
enter_expression_and_hear "6*7" "42"
# The same result again, which leaves the result box as it was, is spoken again.
enter_expression_and_hear "6*7" "42"

# Tab goes round the controls, each spoken as before.
for utterance in "Result text" "Result push button" "Always on top check box checked" "Menu push button" \
  "Expression text"; do
  mark
  xdotool key Tab
  hear "$utterance"
done

kill -TERM "$orvel_pid"
expect_exit_after SIGTERM
echo "1 passed, 0 failed"
