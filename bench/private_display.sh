# shellcheck shell=bash
# Sourced by the benchmarks that run orvel on an X server of their own. start_private_display
# copies $orvel into $work (its state file goes beside it), gives it a home, configuration and
# runtime folder there, and starts Xvfb; it sets DISPLAY and xvfb, the server's process id.
start_private_display() {
  local display
  cp "$orvel" "$work/orvel"
  export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 30 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 2; }
  export DISPLAY=:$display
}
