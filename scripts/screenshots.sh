#!/usr/bin/env bash
# Pictures of the real windows, light and dark: the Qt window under Xvfb (following a stand-in
# settings portal) at scale 1 and 2, and the Windows window under Wine (AppsUseLightTheme) at 96
# and 192 dots per inch, each with its About box. The pictures of the main windows at normal
# density go to res/screenshots/ for the README; all of them to OUT_DIR.
# Takes the builds as they are: the release build's orvel and stand_in_portal (cmake --preset
# release), and the Windows build's orvel.exe (scripts/build-windows.sh).
# Usage: scripts/screenshots.sh [OUT_DIR]   (default: build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine_environment.sh"
run_without_address_randomization "$0" "$@"
out=$(mkdir -p "${1:-$root/build/screenshots}" && cd "${1:-$root/build/screenshots}" && pwd)
orvel=$root/build/bin/orvel
portal=$root/build/bin/stand_in_portal
orvel_exe=$root/build-windows/core/bin/orvel.exe
for file in "$orvel" "$portal" "$orvel_exe"; do
  [[ -x $file || -f $file ]] || { echo "missing $file: build it first (see the usage)" >&2; exit 2; }
done

for scale in 1 2; do
  QT_SCALE_FACTOR=$scale ORVEL_COLOUR_PICTURES=$out/qt-${scale}x \
    bash "$root/tests/ui/colour_scheme_test.sh" "$orvel" "$portal" >/dev/null
  for picture in "$out/qt-${scale}x"/*.png; do mv "$picture" "$out/$(basename "$picture" .png)-${scale}x.png"; done
  # Left: the pictures the test measured the controls' parts on.
  rm -rf "$out/qt-${scale}x"
done
bash "$root/tests/win32/x11_colour_scheme_test.sh" "$orvel_exe" "$out/windows" >/dev/null
for scheme in light dark; do
  for density in 96:1x 192:2x; do
    mv "$out/windows/windows-$scheme-${density%:*}-dpi.png" "$out/windows-$scheme-${density#*:}.png"
    mv "$out/windows/windows-about-$scheme-${density%:*}-dpi.png" "$out/windows-about-$scheme-${density#*:}.png"
  done
done
rm -rf "$out/windows"

# The README's: small, palette-reduced where that loses nothing visible.
mkdir -p "$root/res/screenshots"
for name in qt-light qt-dark windows-light windows-dark; do
  convert "$out/$name-1x.png" -strip -define png:compression-level=9 "$root/res/screenshots/$name.png"
done
ls -1 "$out"/*.png "$root"/res/screenshots/*.png
