#!/usr/bin/env bash
# Builds the game's web page into build/web (make web): the wasm libraries (cached outside
# the checkout), the game for wasm in build/web-build, then prints the page's download size.
set -euo pipefail
source "$(dirname "$0")/common.sh"
repo=$(cd "$WEB_TOOLS/../.." && pwd)
prefix=$("$WEB_TOOLS/build-libs.sh")
emcmake cmake -S "$repo" -B "$repo/build/web-build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DAEROLANE_WEB_PREFIX="$prefix" \
    -DAEROLANE_WEB_OUT="$repo/build/web" >/dev/null
cmake --build "$repo/build/web-build" --target aerolane-web_page -j "${JOBS:-$(nproc)}"
/usr/bin/python3 "$WEB_TOOLS/measure-size.py" "$repo/build/web"
