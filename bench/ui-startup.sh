#!/usr/bin/env bash
# Start-up of the calculator window under Xvfb: milliseconds until its window is mapped, resident
# memory 2 s after the start and the processor time used, the median of 5 runs each, beside a
# bare Qt dialog with two line edits and three buttons (bench/ui/bare_dialog.cpp, built here). Run by hand on a quiet
# machine; needs Xvfb and the Qt and xcb development files.
# Usage: bench/ui-startup.sh [PATH_TO_ORVEL]   (default: build/bin/orvel; RUNS=n for another count)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
orvel=${1:-$root/build/bin/orvel}
runs=${RUNS:-5}
[[ -x $orvel ]] || { echo "no program at $orvel: build orvel first" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if ! { cmake -S "$root/bench/ui" -B "$work/tools" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$work/tools" -j2; } >"$work/tools.log" 2>&1; then
  cat "$work/tools.log" >&2
  exit 2
fi

source "$root/bench/private_display.sh"
start_private_display

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

# Prints: name, median milliseconds to the window, median resident MB after 2 s, median
# processor milliseconds.
measure() {
  local name=$1
  shift
  for ((run = 0; run < runs; ++run)); do
    rm -f "$work/dataclc.dat"  # every run is a first start
    "$work/tools/time_to_map" 2 "$@"
  done >"$work/$name.txt"
  printf '%-12s %10s %10s %10s\n' "$name" "$(cut -d' ' -f1 "$work/$name.txt" | median)" \
    "$(cut -d' ' -f2 "$work/$name.txt" | median | awk '{ printf "%.1f", $1 / 1024 }')" \
    "$(cut -d' ' -f3 "$work/$name.txt" | median)"
}

"$work/tools/time_to_map" 2 "$work/tools/bare_dialog" >/dev/null  # warm the file cache
printf '%-12s %10s %10s %10s\n' program "shown (ms)" "RSS (MB)" "CPU (ms)"
measure bare-dialog "$work/tools/bare_dialog"
measure orvel "$work/orvel"
