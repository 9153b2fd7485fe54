#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for SECONDS (default 60)
# from a copy of its corpus, so that nothing is written into the repository. Any crash, failed
# check, sanitizer report, leak, timeout (over 1 s) or memory blow-up fails the run; the input
# that caused it is kept under build-fuzz/findings/<target>/.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"

"$root/scripts/install-deps.sh" fuzz
"$root/scripts/build.sh" --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export UBSAN_OPTIONS=print_stacktrace=1

failed=0
# target  max_len  extra options
run_target() {
  local target=$1 max_len=$2
  shift 2
  local corpus="$work/$target" findings="$build/findings/$target" log="$work/$target.log"
  mkdir -p "$corpus" "$findings"
  cp -R "$root/fuzz/corpus/$target/." "$corpus/"
  local status=0
  "$build/bin/${target}_fuzzer" "$corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/" "$@" >"$log" 2>&1 || status=$?
  local runs cov
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: ok, ${runs:-?} runs in ${seconds}s, ${cov:-cov: ?}"
  else
    failed=1
    tail -n 60 "$log"
    echo "fuzz $target: FAILED (exit $status) after ${runs:-?} runs; input kept in $findings/;" \
      "reproduce: $build/bin/${target}_fuzzer $findings/<file>"
  fi
}

run_target expression 4096 -dict="$root/fuzz/expression.dict"
run_target state_file 1024
run_target line_reader 4096 -dict="$root/fuzz/expression.dict"
run_target history_text 4096
exit "$failed"
