#!/usr/bin/env bash
# Makes the desktop icons from the game's own showcase picture of plane 0 (ImageMagick:
# apt-get install imagemagick). The icons are committed; run this again when that sprite changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source=assets/sprites/png/plane/role_big0_0.png
for size in 32 48 64 128 256; do
  out=packaging/icons/hicolor/${size}x${size}/apps/aerolane.png
  mkdir -p "$(dirname "$out")"
  # Trimmed to the plane and its glow, then centred on a square transparent canvas.
  convert "$source" -trim +repage -resize "${size}x${size}" -background none -gravity center \
    -extent "${size}x${size}" -strip "$out"
done
