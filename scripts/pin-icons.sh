#!/usr/bin/env bash
# Draws the pins of the "<" button, res/icons/145 (upright, green: on top) and res/icons/147 (lying
# down, grey: not on top), at 16, 32 and 64 pixels. Every part has a light inside and a dark rim,
# so that the pin reads at 3:1 or more on light buttons (by its rim) and on dark ones (by its
# inside) alike. Run it after changing a colour or a shape here; the pictures are kept in the
# sources.
# Usage: pin-icons.sh [RES_ICONS_FOLDER]
set -euo pipefail
icons=${1:-$(dirname "$0")/../res/icons}

# Inside and rim of the head, then of the needle.
on_top=('#4cc35a' '#145a1e')
not_on_top=('#bdbdbd' '#3a3a3a')
needle=('#c9c9d2' '#2c2c33')

# The shapes on a 64-unit square, upright, needle down; edges on multiples of 4, so that at 16
# pixels they fall between pixels and the rim stays sharp.
head="roundrectangle 20,4 44,24 8,8 rectangle 24,20 40,36 roundrectangle 8,32 56,44 6,6"
stem="rectangle 28,44 36,60"

# pin SIZE RIM_WIDTH HEAD_INSIDE HEAD_RIM OUTPUT [ROTATION]
pin() {
  local size=$1 rim=$2 inside=$3 outline=$4 output=$5 rotation=${6:-0} scale stroke
  # Drawn four times as large and averaged down: smooth curves, straight edges on whole pixels.
  scale=$(awk -v s="$size" 'BEGIN { print s / 16 }')
  # The rim is a stroke around the shape, drawn first; the inside covers its inner half.
  stroke=$(awk -v r="$rim" -v s="$scale" 'BEGIN { print 8 * r / s }')
  convert -size "$((size * 4))x$((size * 4))" xc:none \
    -draw "affine $scale,0,0,$scale,-0.5,-0.5 fill ${needle[1]} stroke ${needle[1]} stroke-width $stroke $stem" \
    -draw "affine $scale,0,0,$scale,-0.5,-0.5 fill $outline stroke $outline stroke-width $stroke $head" \
    -draw "affine $scale,0,0,$scale,-0.5,-0.5 fill ${needle[0]} stroke none $stem" \
    -draw "affine $scale,0,0,$scale,-0.5,-0.5 fill $inside stroke none $head" \
    -filter box -resize 25% -rotate "$rotation" -define png:color-type=6 -strip "$output"
}

for size in 16 32 64; do
  rim=$(awk -v s="$size" 'BEGIN { print s <= 16 ? 1 : s <= 32 ? 1.5 : 2.5 }')
  pin "$size" "$rim" "${on_top[@]}" "$icons/145/$size.png"
  # Lying down: turned a quarter clockwise, the needle to the left.
  pin "$size" "$rim" "${not_on_top[@]}" "$icons/147/$size.png" 90
done
