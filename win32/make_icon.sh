#!/usr/bin/env bash
# Makes a Windows icon file with 16, 32, 48 and 256-pixel images from the PNG designs in one of
# res/icons/*/, the pictures the Qt window uses. A size without a PNG of its own is scaled from the
# largest one. The 256-pixel image is stored as PNG, as Windows expects of that size.
# Usage: make_icon.sh DESIGN_FOLDER OUTPUT.ico
set -euo pipefail
design=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
largest=$(for f in "$design"/*.png; do basename "$f" .png; done | sort -n | tail -1)
for size in 16 32 48 256; do
  if [ -f "$design/$size.png" ]; then
    cp "$design/$size.png" "$work/$size.png"
  else
    convert "$design/$largest.png" -filter Lanczos -resize "${size}x${size}" -define png:color-type=6 "$work/$size.png"
  fi
done
icotool -c -o "$output" "$work/16.png" "$work/32.png" "$work/48.png" -r "$work/256.png"
