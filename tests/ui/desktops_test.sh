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
source "$(dirname "$0")/../harness/session.sh"
source "$(dirname "$0")/../harness/wayland_desktop.sh"
source "$(dirname "$0")/summon_checks.sh"
require_tools "$compositor" Xwayland dbus-daemon xdotool xprop xwininfo xlogo wmctrl od
begin_session
start_session_bus
start_wayland_desktop "$desktop"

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
