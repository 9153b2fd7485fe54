#!/usr/bin/env bash
# Time from SIGTERM to the end of the calculator window, which includes closing it and saving its
# state: on Xvfb with openbox and a session bus of its own, as in a desktop session that is ending.
# Each run starts the window, waits until it shows, sends SIGTERM and waits for the process to end.
# With CLOSE=window each run instead computes an expression (a new one each run, so that the
# history changes) and closes the window as a user does, Alt+F4 through the window manager: the
# time from that key to the end of the process.
# Prints the median and the maximum of RUNS runs in milliseconds, and the slowest runs.
# Usage: [CLOSE=window] bench/sigterm-exit.sh [PATH_TO_ORVEL]   (default: build/bin/orvel; RUNS=n,
# default 100)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bin/orvel}")
runs=${RUNS:-100}
close=${CLOSE:-sigterm}
[[ $close == sigterm || $close == window ]] || { echo "CLOSE is sigterm or window, not $close" >&2; exit 2; }
[[ -x $program ]] || { echo "no program at $program: build orvel first" >&2; exit 2; }
"$root/scripts/install-deps.sh" bench
source "$root/tests/harness/session.sh"
wait_seconds=30
begin_session
start_session_bus
start_xvfb_with_openbox
microseconds() { echo "${EPOCHREALTIME/./}"; }
for ((run = 0; run < runs; ++run)); do
  "$program_copy" >>"$work/orvel.log" 2>&1 &
  orvel_pid=$!
  wait_for "the Orvel window" orvel_shown
  if [[ $close == window ]]; then
    window=$(orvel_shown | head -n 1)
    xdotool windowactivate --sync "$window"
    xdotool type --delay 5 "$run+1"
    xdotool key Return
  fi
  # A program that does not end within 10 s is killed, and the benchmark fails.
  (
    trap 'kill "$sleeper"' TERM
    sleep 10 &
    sleeper=$!
    wait "$sleeper" && kill -KILL "$orvel_pid"
  ) 2>/dev/null &
  watchdog=$!
  start=$(microseconds)
  if [[ $close == window ]]; then
    # Openbox closes the active window on Alt+F4. Its message reaches the window after the keys
    # before it, so the expression is computed and kept first.
    xdotool key --clearmodifiers alt+F4
  else
    kill -TERM "$orvel_pid"
  fi
  status=0
  wait "$orvel_pid" || status=$?
  end=$(microseconds)
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  ((status == 0)) || { echo "orvel ended with status $status after $close" >&2; exit 1; }
  echo "$(((end - start) / 1000))" >>"$work/times.txt"
done

what=SIGTERM
[[ $close == window ]] && what=Alt+F4
sort -n "$work/times.txt" | awk -v runs="$runs" -v what="$what" '{ t[NR] = $1 }
  END { printf "%s to exit over %d runs: median %d ms, maximum %d ms\n", what, runs, t[int((NR + 1) / 2)], t[NR] }'
printf 'slowest runs (ms): %s\n' "$(sort -n "$work/times.txt" | tail -n 5 | tr '\n' ' ')"
