#!/usr/bin/env bash
# A long sum pasted into the expression box through the clipboard, then computed, in both windows:
# milliseconds until the paste has painted, until the computed answer has painted and until the
# window has closed, the program's peak memory, and what the result box says; one fresh start per
# length. The Qt window (build/bin/orvel_paste_bench) runs under Xvfb with openbox and
# /usr/bin/time -v; the Windows window (orvel.exe of a Windows build, after
# scripts/build-windows.sh) runs under Wine, driven by bench/win32/paste_window.cpp, built here.
# Each window is tried at 400,000 and 1,000,000 characters, at its box's bound and one past it.
# Run by hand on a quiet machine.
# Usage: bench/paste.sh [LINUX_BUILD_DIR [WINDOWS_BUILD_DIR]]   (defaults: build, build-windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
windows_build=${2:-$root/build-windows}
bench=$build/bin/orvel_paste_bench
[[ -x $bench ]] || { echo "no program at $bench: build orvel_paste_bench first" >&2; exit 2; }
bound() { sed -n 's/.*kExpressionBoxCapacity = \([0-9'\'']*\);.*/\1/p' "$root/$1/expression_box_capacity.h" | tr -d "'"; }

source "$root/tests/harness/session.sh"
source "$root/tests/harness/wine.sh"
run_without_address_randomization "$0" "$@"
program=$bench
wait_seconds=30
begin_session
start_session_bus
start_xvfb_with_openbox

# Milliseconds as wall time, with the processor time of the window's thread in brackets where
# known (a busy machine stretches the one, hardly the other).
row() { printf '%-8s %10s %14s %14s %9s %8s  %s\n' "$@"; }
row window characters "paste ms" "result ms" "close ms" "peak MB" "result box"
qt_bound=$(bound ui)
for characters in 400000 1000000 "$qt_bound" $((qt_bound + 1)); do
  rm -f "$state" "$work/bin/orvel-history.txt"
  /usr/bin/time -v -o "$work/time.txt" "$program_copy" "$characters" "$state" >"$work/paste.txt" 2>/dev/null
  read -r chars paste paste_cpu result result_cpu close shown <"$work/paste.txt"
  peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$work/time.txt")
  row Qt "$chars" "$paste ($paste_cpu)" "$result ($result_cpu)" "$close" "$peak" "$shown"
done

[[ -f $windows_build/core/bin/orvel.exe ]] || { echo "no Windows build in $windows_build: Qt only" >&2; exit 0; }
windows_build=$(cd "$windows_build" && pwd)
if ! { cmake -S "$root/bench/win32" -B "$work/win32-tools" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DORVEL_RC="$windows_build/core/win32/orvel.rc" -DORVEL_SOURCE="$root" &&
  cmake --build "$work/win32-tools" -j2 --target paste_window; } >"$work/win32-tools.log" 2>&1; then
  cat "$work/win32-tools.log" >&2
  exit 2
fi
use_session_wine_prefix "$windows_build/wine-prefix"
unset DISPLAY WAYLAND_DISPLAY
mkdir "$work/windows"
cp "$windows_build/core/bin/orvel.exe" "$work/windows/orvel.exe"
start_wine_server
win32_bound=$(bound win32)
wine "$work/win32-tools/paste_window.exe" "$(winepath -w "$work/windows/orvel.exe")" \
  400000 1000000 "$win32_bound" $((win32_bound + 1)) </dev/null 2>/dev/null |
  while read -r chars paste result close peak shown; do
    row Windows "$chars" "$paste" "$result" "$close" "$peak" "${shown%$'\r'}"
  done
