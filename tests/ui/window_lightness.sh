# shellcheck shell=bash
# Sourced after orvel_session.sh by the tests that read a window's colours from its pixels.

# The mean lightness (HSL, 0 black to 1 white) of the pixels of window $1.
lightness() { xwd -silent -id "$1" | convert xwd:- -colorspace HSL -channel B -separate +channel -format '%[fx:mean]' info:; }
darker_than() { awk -v l="$(lightness "$1")" -v limit="$2" 'BEGIN { exit !(l < limit) }'; }
lighter_than() { awk -v l="$(lightness "$1")" -v limit="$2" 'BEGIN { exit !(l > limit) }'; }

# Waits until window $2 shows scheme $1 (dark: mean lightness below 0.35; light: above 0.6).
expect_scheme() {
  local scheme=$1 window_id=$2 what=$3
  if [[ $scheme == dark ]]; then
    wait_for "$what (lightness $(lightness "$window_id"))" darker_than "$window_id" 0.35
  else
    wait_for "$what (lightness $(lightness "$window_id"))" lighter_than "$window_id" 0.6
  fi
}

# A PNG of window $1's pixels, frame left out, at $2.
window_picture() { xwd -silent -id "$1" | convert xwd:- -strip "$2"; }

# Clicks Menu, which sits at 7,22 in a 251 x 41 dialog-unit window, 20 x 16 units large.
click_menu_button() {
  local width height
  read -r _ _ width height < <(geometry)
  xdotool mousemove --window "$window" $((width * 17 / 251)) $((height * 30 / 41)) click 1
}

# A shown window of the program besides its main window: the options menu, once it is open.
menu_open() { [[ -n $(xdotool search --all --onlyvisible --pid "$orvel_pid" | grep -vx "$window") ]]; }
about_shown() { xdotool search --onlyvisible --name '^About Orvel$'; }
about_gone() { ! about_shown; }

# Opens the About box through Menu and the menu's last item, and sets about to its window.
open_about_box() {
  click_menu_button
  wait_for "the options menu" menu_open
  xdotool key Up Return
  wait_for "the About box" about_shown
  about=$(about_shown | head -n 1)
}
close_about_box() {
  xdotool key Escape
  wait_for "the About box to close" about_gone
}
