#!/usr/bin/env bash
# orvel-eval against bc -l on the same 100,000 mixed expressions (operators, parentheses,
# decimals, a third with function calls), start-up included. Prints both times and the ratio.
# Usage: bench/vs-bc.sh [path/to/orvel-eval] [count]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
eval_bin=${1:-$here/../build/bin/orvel-eval}
count=${2:-100000}
"$here/../scripts/install-deps.sh" bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One generator writes both syntaxes line by line, so the arithmetic is the same.
awk -v n="$count" -v orvel="$work/orvel.txt" -v bc="$work/bc.txt" '
function num() { return (rand() < 0.5) ? int(rand() * 1000) : sprintf("%d.%03d", int(rand() * 100), int(rand() * 1000)) }
function term(d) { return (d < 2 && rand() < 0.2) ? "(" expr(d + 1) ")" : num() }
function expr(d,   e, k, ops) {
  e = term(d)
  for (k = int(rand() * 3) + 1; k > 0; k--) e = e substr("+-*/", int(rand() * 4) + 1, 1) term(d)
  return e
}
BEGIN {
  srand(20261215)
  split("sin cos atan", ofn, " "); split("s c a", bfn, " ")
  print "scale=20" > bc
  for (i = 0; i < n; i++) {
    e = expr(0)
    o = e; b = e
    if (i % 3 == 0) { f = int(rand() * 3) + 1; x = num(); o = o "+" ofn[f] "(" x ")"; b = b "+" bfn[f] "(" x ")" }
    print o > orvel
    print b > bc
  }
}'

# Divisions by zero are part of the mix; their warnings go to standard error in both.
time_of() { /usr/bin/time -f "%e" "$@" 2>&1 >/dev/null | tail -1; }
best() { local b=""; for _ in 1 2 3; do t=$(time_of "$@"); b=$(awk -v a="$t" -v b="$b" 'BEGIN { print (b == "" || a < b) ? a : b }'); done; echo "$b"; }

orvel_s=$(best sh -c "'$eval_bin' < '$work/orvel.txt'")
bc_s=$(best sh -c "bc -l < '$work/bc.txt'")
awk -v o="$orvel_s" -v b="$bc_s" -v n="$count" 'BEGIN {
  printf "orvel-eval: %.3f s (%.2f us per expression)\n", o, o * 1e6 / n
  printf "bc -l:      %.3f s (%.2f us per expression)\n", b, b * 1e6 / n
  printf "ratio:      %.1fx\n", (o > 0 ? b / o : 0)
}'
