#!/usr/bin/env bash
# Writes the page's icons (web/icons/icon-192.png, icon-512.png) from the player's first
# plane: its showcase picture on the colour of the menu's sea. The 420 px picture is never
# enlarged, so both icons stay sharp; the plane sits inside the middle 80 % that an
# Android launcher keeps when it masks the icon to a circle.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
plane=$repo/assets/sprites/png/plane/role_big0_0.png
# /usr/bin: ImageMagick itself, whatever else PATH puts first.
convert=/usr/bin/convert
for size in 512 192; do
    art=$((size * 420 / 512))
    "$convert" -size "${size}x${size}" radial-gradient:'#1d5585'-'#0d2942' \
        \( "$plane" -resize "${art}x${art}" \) -gravity center -composite \
        -depth 8 -strip -define png:exclude-chunks=date,time "$repo/web/icons/icon-$size.png"
done
