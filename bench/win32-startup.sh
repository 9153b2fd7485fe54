#!/usr/bin/env bash
# Start-up of orvel.exe under Wine (null display driver, the Wine server kept running): time until
# its window shows, beside a bare Win32 dialog made from the same template and resources
# (bench/win32/bare_dialog.cpp, built here), the two started in turn; prints both medians and
# the median of the rounds' ratios. Run by hand on a quiet machine after scripts/build-windows.sh.
# Usage: bench/win32-startup.sh [WINDOWS_BUILD_DIR]   (default: build-windows; ROUNDS=n, default 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/harness/session.sh"
source "$root/tests/harness/wine.sh"
run_without_address_randomization "$0" "$@"
build=$(cd "${1:-$root/build-windows}" && pwd)
rounds=${ROUNDS:-21}
program=$build/core/bin/orvel.exe
[[ -f $program ]] || { echo "no program at $program: run scripts/build-windows.sh first" >&2; exit 2; }

begin_session
use_session_wine_prefix "$build/wine-prefix"

if ! { cmake -S "$root/bench/win32" -B "$work/tools" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DORVEL_RC="$build/core/win32/orvel.rc" -DORVEL_SOURCE="$root" &&
  cmake --build "$work/tools" -j2; } >"$work/tools.log" 2>&1; then
  cat "$work/tools.log" >&2
  exit 2
fi

# Each program in a folder of its own (orvel.exe's copy is in $work/bin): orvel.exe keeps its
# state file beside itself.
mkdir "$work/bare"
cp "$work/tools/bare_dialog.exe" "$work/bare/bare_dialog.exe"
start_wine_server
wine "$work/tools/time_to_window.exe" "$rounds" "$(winepath -w "$program_copy")" \
  "$(winepath -w "$work/bare/bare_dialog.exe")" </dev/null
