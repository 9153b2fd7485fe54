#!/usr/bin/env bash
# How fast a second start of orvel summons the running window, under Xvfb and openbox with a
# session bus of its own: another window is made active, then `orvel` is started as a desktop
# shortcut starts it. Reports the medians of RUNS starts of two figures: milliseconds until the
# second process has ended (hyperfine), and milliseconds from its start until the running window
# is the active one (as the window manager announces it on the root window); beside them the time
# the program takes to load and answer --version, and the processor time of both. Run by hand on a
# quiet machine; needs Xvfb, openbox, dbus-run-session, hyperfine, xdotool, xlogo and xprop.
# Usage: bench/summon.sh [PATH_TO_ORVEL]   (default: build/bin/orvel; RUNS=n for another count)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bin/orvel}
runs=${RUNS:-30}
[[ -x $program ]] || { echo "no program at $program: build orvel first" >&2; exit 2; }
source "$root/tests/harness/session.sh"
wait_seconds=30
begin_session
start_session_bus
start_xvfb_with_openbox
start_orvel
xlogo >/dev/null 2>&1 &
pids+=($!)
logo_shown() { xdotool search --onlyvisible --class '^xlogo$'; }
wait_for "the other window" logo_shown
logo=$(logo_shown | head -n 1)
make_logo_active() {
  xdotool windowactivate "$logo" 2>/dev/null || true
  wait_for "the other window to be active" is_active "$logo"
}

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

# Until the running window is active: the window manager's announcements, read as they come.
exec 3< <(stdbuf -oL xprop -spy -root _NET_ACTIVE_WINDOW 2>/dev/null)
announced() {
  local line
  while read -r line <&3; do [[ $line == *"$(printf '0x%x' "$1")" ]] && return; done
}
for ((run = 0; run < runs; ++run)); do
  make_logo_active
  announced "$logo"
  start=$EPOCHREALTIME
  "$program_copy"
  announced "$window"
  echo "$start $EPOCHREALTIME"
done | awk '{ printf "%.1f\n", ($2 - $1) * 1000 }' >"$work/active.txt"

export -f make_logo_active wait_for is_active fail
export logo wait_seconds report work
# The second start, and for comparison the same program answering --version, which loads it and
# ends without a word to the running window or the display.
hyperfine --shell bash --style basic --runs "$runs" --prepare make_logo_active --export-json "$work/hyperfine.json" \
  "$program_copy" "$program_copy --version" >/dev/null
# The median wall time of command $1 (0: the second start, 1: --version), or with $2 = cpu the
# mean processor time, user and system, which a busy machine inflates less.
figure() {
  python3 - "$work/hyperfine.json" "$1" "${2:-wall}" <<'PY'
import json, sys
result = json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]
print("%.1f" % (1000 * (result["median"] if sys.argv[3] == "wall" else result["user"] + result["system"])))
PY
}

printf '%-40s %8s %8s\n' "second start, $runs runs" "median" "CPU"
printf '%-40s %5s ms %5s ms\n' "until the second process has ended" "$(figure 0)" "$(figure 0 cpu)"
printf '%-40s %5s ms\n' "until the running window is active" "$(median <"$work/active.txt")"
printf '%-40s %5s ms %5s ms\n' "loading the program alone (--version)" "$(figure 1)" "$(figure 1 cpu)"
