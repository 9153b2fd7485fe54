#!/usr/bin/env bash
# Start-up of the calculator window against a bare Qt dialog with two line edits and three buttons
# (bench/ui/bare_dialog.cpp, built here), under Xvfb with openbox as the window manager and a session bus of its own, as users
# have one: milliseconds until the window shows, and 2 s after the start the resident memory and
# the processor time used so far; last the processor time until the program has ended after
# SIGTERM, which for the calculator includes closing and saving its state (the bare dialog just
# dies). The two programs start in turns, so that a change in the machine's load
# hits both alike; every start of the calculator is a first start (no state file) with a full
# history of 1,000 expressions to read. Prints the medians of RUNS pairs and the calculator's
# figures as multiples of the dialog's.
# Usage: bench/ui-startup.sh [PATH_TO_ORVEL]   (default: build/bin/orvel; RUNS=n pairs, default 15)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bin/orvel}
runs=${RUNS:-15}
[[ -x $program ]] || { echo "no program at $program: build orvel first" >&2; exit 2; }
"$root/scripts/install-deps.sh" bench

source "$root/tests/harness/session.sh"
wait_seconds=30
begin_session

if ! { cmake -S "$root/bench/ui" -B "$work/tools" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$work/tools" -j2; } >"$work/tools.log" 2>&1; then
  cat "$work/tools.log" >&2
  exit 2
fi

start_session_bus
start_xvfb_with_openbox

# Appends "milliseconds-to-window resident-kB processor-ms-at-2-s processor-ms-in-all" of one start
# of $2... to $1.txt.
start_once() {
  local name=$1
  shift
  "$work/tools/time_to_map" 2 "$@" >>"$work/$name.txt"
}

"$work/tools/time_to_map" 2 "$work/tools/bare_dialog" >/dev/null  # warm the file cache
for ((i = 1; i <= 1000; ++i)); do echo "sin($i)*(2.5+$i)/(3-ln2)^2"; done >"$work/full-history.txt"
for ((run = 0; run < runs; ++run)); do
  rm -f "$state"
  cp "$work/full-history.txt" "$work/bin/orvel-history.txt"
  if ((run % 2)); then
    start_once orvel "$program_copy"
    start_once bare-dialog "$work/tools/bare_dialog"
  else
    start_once bare-dialog "$work/tools/bare_dialog"
    start_once orvel "$program_copy"
  fi
done

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
column_median() { cut -d' ' -f"$2" "$work/$1.txt" | median; }
printf '%-12s %10s %10s %10s %12s\n' program "shown (ms)" "RSS (MB)" "CPU (ms)" "CPU+end (ms)"
for name in bare-dialog orvel; do
  printf '%-12s %10s %10s %10s %12s\n' "$name" "$(column_median "$name" 1)" \
    "$(column_median "$name" 2 | awk '{ printf "%.1f", $1 / 1024 }')" "$(column_median "$name" 3)" \
    "$(column_median "$name" 4)"
done
ratio() { awk -v a="$(column_median orvel "$1")" -v b="$(column_median bare-dialog "$1")" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-12s %10s %10s %10s %12s   (medians of %d pairs)\n' "orvel/bare" "x$(ratio 1)" "x$(ratio 2)" \
  "x$(ratio 3)" "x$(ratio 4)" "$runs"
