#!/usr/bin/env bash
# Builds the toolchain check's page into build/web-smoke (tests/web runs against it when
# the game's page is not built): the wasm libraries, the staged assets, the program.
set -euo pipefail
source "$(dirname "$0")/../common.sh"
repo=$(cd "$WEB_TOOLS/../.." && pwd)
prefix=$("$WEB_TOOLS/build-libs.sh")
emcmake cmake -S "$WEB_TOOLS/smoke" -B "$repo/build/web-smoke-build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DAEROLANE_WEB_PREFIX="$prefix" \
    -DAEROLANE_WEB_OUT="$repo/build/web-smoke" >/dev/null
cmake --build "$repo/build/web-smoke-build"
echo "$repo/build/web-smoke"
