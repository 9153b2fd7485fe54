#!/usr/bin/env bash
# Runs a group of tests many times in a row while busy loops keep every core loaded, and prints
# per test how many runs passed: a developer's check that tests which start processes and
# windows wait for the right things. Not part of CI.
# Usage: scripts/stress-tests.sh [--runs N] [--loops N] [TEST...]
#   TEST  a CTest test of the release build (build/), e.g. orvel_offscreen_start_test, or a
#         Windows test program of the Windows build (build-windows/core/bin/), e.g.
#         orvel_window_tests.exe, run whole under Wine. Default: the tests that start the real
#         program and its window, on Linux and under Wine.
#   --runs N   runs per test (default 3)
#   --loops N  busy loops (default: one per core)
# ORVEL_BUILD and ORVEL_WINDOWS_BUILD name other build folders. The output of failed runs is kept
# in a folder whose path is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine_environment.sh"
arguments=("$@")
build=${ORVEL_BUILD:-$root/build}
windows_build=${ORVEL_WINDOWS_BUILD:-$root/build-windows}
runs=3
loops=$(nproc)
tests=()
while (($#)); do
  case $1 in
  --runs) runs=${2:?--runs needs a number}; shift 2 ;;
  --loops) loops=${2:?--loops needs a number}; shift 2 ;;
  -h | --help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  -*) echo "unknown option: $1" >&2; exit 2 ;;
  *) tests+=("$1"); shift ;;
  esac
done
((${#tests[@]})) || tests=(harness_teardown_test orvel_offscreen_start_test orvel_end_to_end_test orvel_history_test
  orvel_colour_scheme_test orvel_colour_scheme_older_portal_test orvel_colour_scheme_2x_test
  orvel_desktop_mutter_test orvel_desktop_kwin_test orvel_screen_reader_test orvel_orca_test
  orvel_restored_place_test_small-screen orvel_restored_place_test_double-scale
  orvel_restored_place_test_second-screen orvel_window_tests.exe
  orvel_summon_tests.exe)
[[ " ${tests[*]}" != *.exe* ]] || run_without_address_randomization "$0" "${arguments[@]}"

logs=$(mktemp -d "${TMPDIR:-/tmp}/orvel-stress-XXXXXX")
busy=()
wine_started=
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n $wine_started ]]; then stop_wine_server; fi
}
trap cleanup EXIT

# The Windows tests run in the Windows build's own Wine prefix, as scripts/build-windows.sh runs
# them: null display driver, one Wine server for all runs.
start_wine() {
  [[ -z $wine_started ]] || return 0
  use_wine_prefix "$windows_build/wine-prefix"
  start_wine_server
  wine_started=1
}

# Runs test $1 once; its output goes to $2. Status 125: the test is not built.
run_once() {
  local test=$1 output=$2
  if [[ $test == *.exe ]]; then
    [[ -f $windows_build/core/bin/$test && -d $windows_build/wine-prefix ]] || return 125
    start_wine
    (unset DISPLAY WAYLAND_DISPLAY; cd "$windows_build/core" && wine "bin/$test") >"$output" 2>&1
  else
    ctest --test-dir "$build" -N -R "^$test\$" 2>/dev/null | grep -q '^Total Tests: [1-9]' || return 125
    ctest --test-dir "$build" -R "^$test\$" --output-on-failure >"$output" 2>&1
  fi
}

for ((i = 0; i < loops; ++i)); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "$loops busy loops on $(nproc) cores, $runs runs per test"

failed=0
for test in "${tests[@]}"; do
  passed=0
  for ((run = 1; run <= runs; ++run)); do
    status=0
    run_once "$test" "$logs/$test-$run.log" || status=$?
    if ((status == 125)); then
      break
    elif ((status == 0)); then
      passed=$((passed + 1))
      rm -f "$logs/$test-$run.log"
    fi
  done
  if ((status == 125)); then
    printf '%-32s not built\n' "$test"
    failed=1
    continue
  fi
  printf '%-32s %d of %d passed\n' "$test" "$passed" "$runs"
  ((passed == runs)) || failed=1
done
if ((failed)); then
  echo "output of the failed runs: $logs"
else
  rmdir "$logs" 2>/dev/null || true
fi
exit "$failed"
