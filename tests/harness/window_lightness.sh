# shellcheck shell=bash
# Sourced after session.sh by the tests that read a window's colours from its pixels.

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

click_menu_button() { click_control MenuButton; }

# A shown window of the program besides its main window: the options menu, once it is open.
menu_open() { [[ -n $(xdotool search --all --onlyvisible --pid "$orvel_pid" | grep -vx "$window") ]]; }
# The About box of this program, not one an earlier run may still leave on the server.
about_shown() { xdotool search --all --onlyvisible --pid "$orvel_pid" --name '^About Orvel$'; }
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

# Checks with part_contrast.py (its usage says what) that the parts of $1 read at 3:1; its
# measures go to the report, and a shortfall fails the test, keeping the pictures it measured in
# the test's working folder.
expect_parts() {
  local what=$1 output kept argument
  shift
  if ! output=$(python3 "$(dirname "${BASH_SOURCE[0]}")/part_contrast.py" "$@" 2>&1); then
    echo "$output" >&"$report"
    kept=$PWD/${test_name:-parts}-parts
    mkdir -p "$kept"
    for argument in "$@"; do [[ -f $argument ]] && cp "$argument" "$kept/"; done
    fail "$what: a part reads below 3:1 (pictures in $kept)"
  fi
  echo "$what: ${output//$'\n'/; }" >&"$report"
}

# A PNG of window $1 at $2, taken once two pictures in a row are the same: a window or menu still
# being drawn is not measured.
steady_picture() {
  local previous="" current
  while :; do
    current=$(xwd -silent -id "$1" | convert xwd:- -strip png:- | tee "$2" | md5sum)
    [[ $current == "$previous" ]] && return
    ((SECONDS < deadline)) || fail "window $1 kept changing"
    previous=$current
    sleep 0.2
  done
}

# The face of "<" around its pin: a square in the middle of the button, as tall as 13 of the
# window's 41 dialog units; "x y width height" in the window's pixels.
pin_square() {
  local height x y side
  read -r _ _ _ height < <(geometry)
  read -r x y < <(control_centre TopToggle)
  side=$((height * 13 / 41))
  echo "$((x - side / 2)) $((y - side / 2)) $side $side"
}

# The pin on "<" in its state $1 (on-top or not-on-top) reads at 3:1 against the button, with the
# pointer away from the window; its picture goes to $2.
expect_pin_contrast() {
  xdotool mousemove 0 0
  steady_picture "$window" "$2"
  # shellcheck disable=SC2046  # the square is four numbers
  expect_parts "the $1 pin" pin "$2" $(pin_square)
}

# The shown windows of the program other than those given: a menu that just opened.
new_windows() { xdotool search --all --onlyvisible --pid "$orvel_pid" | grep -vxF -f <(printf '%s\n' "$@"); }

# Opens the options menu with Menu, and sets menu to its window; the pointer stays off the menu.
open_options_menu() {
  click_menu_button
  wait_for "the options menu" menu_open
  menu=$(new_windows "$window" | head -n 1)
  xdotool mousemove 0 0
}
# The keys $@ in the open menu, then waits until it has closed.
menu_keys() {
  xdotool key --delay 100 "$@"
  wait_for "the options menu to close" menu_closed
}
menu_closed() { ! menu_open; }

# The pin in both states, read at 3:1 (what: $1) from pictures in folder $2; the window is on top
# again afterwards.
check_pin_parts() {
  expect_pin_contrast "$1 on-top" "$2/pin-on-top.png"
  click_top_toggle
  wait_for "the window to leave the top" is_not_above
  expect_pin_contrast "$1 not-on-top" "$2/pin-not-on-top.png"
  click_top_toggle
  wait_for "the window to be on top again" is_above
}

# The options menu's separators, the check mark of "Keep history" (the third item from the end,
# checked, then not, then again; $3 --boxed: its box too) and the radio marks of Round (Auto, then
# 2, then Auto again), read at 3:1 (what: $1) from pictures in folder $2.
check_menu_parts() {
  local what=$1 dir=$2 submenu
  shift 2
  open_options_menu
  steady_picture "$menu" "$dir/menu-kept.png"
  expect_parts "the $what menu's separators" separators "$dir/menu-kept.png" 3
  menu_keys Up Up Up Return
  open_options_menu
  steady_picture "$menu" "$dir/menu-not-kept.png"
  menu_keys Up Up Up Return
  expect_parts "the $what check mark" marks "$dir/menu-kept.png" "$dir/menu-not-kept.png" 1 "$@"

  # Round's pictures with the highlight on 0, off the marks.
  round_picture() {
    open_options_menu
    xdotool key --delay 100 Down Right
    wait_for "the Round submenu" new_windows "$window" "$menu"
    submenu=$(new_windows "$window" "$menu" | head -n 1)
    xdotool key Down
    steady_picture "$submenu" "$1"
  }
  round_picture "$dir/round-auto.png"
  expect_parts "the $what Round submenu's separator" separators "$dir/round-auto.png" 1
  xdotool key Down Down
  menu_keys Return
  round_picture "$dir/round-2.png"
  expect_parts "the $what radio marks" marks "$dir/round-auto.png" "$dir/round-2.png" 2
  xdotool key Up
  menu_keys Return
}
