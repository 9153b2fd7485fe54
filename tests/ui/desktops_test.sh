#!/usr/bin/env bash
# The real orvel program under the Wayland compositors of GNOME (mutter) and KDE Plasma (KWin),
# each headless with XWayland, started as a user of those desktops starts it: no Qt platform
# chosen and Qt's Wayland plugin installed. First start on top and above another active window;
# later starts summon the running window; "<" lets that window above; closing through the
# compositor saves; a restart comes back at the same place, not on top.
# Usage: desktops_test.sh mutter|kwin PATH_TO_ORVEL
set -euo pipefail
[[ -n ${ORVEL_E2E_TRACE:-} ]] && set -x

desktop=${1:?usage: desktops_test.sh mutter|kwin PATH_TO_ORVEL}
program=${2:?usage: desktops_test.sh mutter|kwin PATH_TO_ORVEL}
deadline=$((SECONDS + ${ORVEL_E2E_SECONDS:-150}))

case $desktop in
mutter) compositor=mutter ;;
kwin) compositor=kwin_wayland ;;
*) echo "unknown desktop: $desktop" >&2; exit 2 ;;
esac
test_name=desktops_test_$desktop
source "$(dirname "$0")/orvel_session.sh"
source "$(dirname "$0")/summon_checks.sh"
require_tools "$compositor" Xwayland dbus-run-session xdotool xprop xwininfo xlogo wmctrl od
in_own_session_bus "$@"
begin_session
socket=orvel-test-$$
# A compositor that ends early ends the test with its last words.
compositor_running() {
  kill -0 "$compositor_pid" 2>/dev/null || fail "$compositor ended"
}
case $desktop in
mutter)
  # XWayland refuses a socket folder that others cannot write to: mutter makes a missing one
  # under the umask (on a machine where no X server has run yet), and a stray X server may leave
  # one so.
  mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null || true
  if [[ $(stat -c %a /tmp/.X11-unix 2>/dev/null) != 1777 ]]; then
    chmod 1777 /tmp/.X11-unix 2>/dev/null || fail "/tmp/.X11-unix is not mode 1777; XWayland cannot start"
  fi
  mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display="$socket" >"$work/compositor.log" 2>&1 &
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
  QT_QPA_PLATFORM=offscreen "$work/kwin_wayland" --virtual --xwayland --socket "$socket" --width 1280 \
    --height 1024 "$work/tell-display" >"$work/compositor.log" 2>&1 &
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
esac
export DISPLAY=$display WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
wait_for "the compositor's window manager" wm_running

# Window ids from bottom to top, in xdotool's decimal form.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do echo $((id)); done
}
# True when window $1 is stacked above window $2.
stacked_above() {
  stacking | awk -v upper="$1" -v lower="$2" '$1 == lower {seen = 1} $1 == upper && seen {found = 1} END {exit !found}'
}

# First start: on top, and it stays above another window that becomes active.
[[ ! -e $state ]] || fail "a state file exists before the first start"
start_orvel
read -r left top width height < <(geometry)
is_above || fail "the window does not start on top"
xlogo >>"$work/xlogo.log" 2>&1 &
pids+=($!)
logo_shown() { xdotool search --onlyvisible --class '^xlogo$'; }
wait_for "the other window" logo_shown
logo=$(logo_shown | head -n 1)
make_active "$logo" "the other window"
orvel_above_logo() { stacked_above "$window" "$logo"; }
wait_for "Orvel above the active window" orvel_above_logo
check_summons "$logo"

# "<" lets the other window above once it is active again; the window does not move.
click_top_toggle
wait_for "the window to leave the top" is_not_above
make_active "$logo" "the other window, again"
logo_above_orvel() { stacked_above "$logo" "$window"; }
wait_for "the other window above Orvel" logo_above_orvel
[[ "$(geometry)" == "$left $top $width $height" ]] || fail "the toggle moved the window: $(geometry)"

# Closing through the compositor saves the place and the unpinned state.
wmctrl -i -c "$window"
expect_saved_after "the compositor's close" 00
restart_unpinned
wmctrl -i -c "$window"
wait_for "orvel to exit" exited

echo "1 passed, 0 failed"
