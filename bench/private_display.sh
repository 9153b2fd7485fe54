# shellcheck shell=bash
# Sourced by the benchmarks that run orvel on an X server of their own, as a desktop session has
# it. run_on_own_session_bus runs the calling script again ("$0" "$@") on a session bus of its own,
# where no running Orvel takes the start over. start_work_folder makes $work, which goes at exit with every process listed in $pids.
# start_private_display copies $orvel into $work (its state file goes beside it), gives it a home,
# configuration and runtime folder there, starts Xvfb and openbox and waits until openbox runs;
# it sets DISPLAY.
run_on_own_session_bus() {
  [[ -z ${ORVEL_BENCH_SESSION_BUS:-} ]] || return 0
  ORVEL_BENCH_SESSION_BUS=1 exec dbus-run-session -- bash "$@"
}

start_work_folder() {
  work=$(mktemp -d)
  pids=()
  trap stop_work_folder EXIT
}
stop_work_folder() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# Waits up to 30 s for a command to succeed; a benchmark that cannot get there fails.
wait_until() {
  local tries=0
  until "$@" >/dev/null 2>&1; do
    ((++tries < 3000)) || { echo "timed out waiting for: $*" >&2; exit 2; }
    sleep 0.01
  done
}

# The shown window of process $1, not one an earlier run may still leave on the server for a
# moment.
orvel_window() { xdotool search --all --onlyvisible --pid "$1" --name '^Orvel$'; }

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_private_display() {
  local display
  cp "$orvel" "$work/orvel"
  export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 30 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 2; }
  export DISPLAY=:$display
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until window_manager_runs
}
