# shellcheck shell=bash
# Sourced after session.sh by the runs on a Wayland desktop: start_wayland_desktop mutter|kwin
# starts GNOME's or KDE's compositor, headless, with XWayland, on a socket of the run's own, and
# sets DISPLAY, WAYLAND_DISPLAY and the desktop's name as a session of that desktop has them.
# The run needs a session bus of its own first.

# A compositor that ends early ends the run with its last words.
compositor_running() {
  kill -0 "$compositor_pid" 2>/dev/null || fail "the compositor ended"
}

start_wayland_desktop() {
  local socket=orvel-test-$$ display
  case $1 in
  mutter)
    # XWayland refuses a socket folder that others cannot write to: mutter makes a missing one
    # under the umask (on a machine where no X server has run yet), and a stray X server may leave
    # one so.
    mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null || true
    if [[ $(stat -c %a /tmp/.X11-unix 2>/dev/null) != 1777 ]]; then
      chmod 1777 /tmp/.X11-unix 2>/dev/null || fail "/tmp/.X11-unix is not mode 1777; XWayland cannot start"
    fi
    "${as_server[@]}" mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display="$socket" \
      >"$work/compositor.log" 2>&1 &
    compositor_pid=$!
    pids+=("$compositor_pid")
    # mutter keeps a second X display for its own services; its log names the one for programs.
    public_display() {
      compositor_running
      grep -o 'Using public X11 display :[0-9]*' "$work/compositor.log"
    }
    wait_for "mutter's X display" public_display
    display=$(public_display | grep -o ':[0-9]*$')
    XAUTHORITY=$(echo "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    export XAUTHORITY XDG_CURRENT_DESKTOP=GNOME
    ;;
  kwin)
    # Debian's kwin_wayland carries a file capability that a container may refuse to execute; a
    # copy has none. KWin starts the programs named after its options with XWayland's display.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    printf '#!/bin/sh\necho "$DISPLAY" >"%s/display.tmp" && mv "%s/display.tmp" "%s/display"\n' \
      "$work" "$work" "$work" >"$work/tell-display"
    chmod +x "$work/tell-display"
    QT_QPA_PLATFORM=offscreen "${as_server[@]}" "$work/kwin_wayland" --virtual --xwayland --socket "$socket" \
      --width 1280 --height 1024 "$work/tell-display" >"$work/compositor.log" 2>&1 &
    compositor_pid=$!
    pids+=("$compositor_pid")
    display_told() {
      compositor_running
      test -s "$work/display"
    }
    wait_for "KWin's X display" display_told
    display=$(cat "$work/display")
    export XDG_CURRENT_DESKTOP=KDE
    ;;
  *)
    fail "no such desktop: $1"
    ;;
  esac
  export DISPLAY=$display WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
  wait_for "the compositor's window manager" wm_running
}
