#!/usr/bin/env bash
# Writes tools/web/sdl2-config-cache.cmake: the answers of SDL2's configure checks for
# emscripten, which build-libs.sh feeds back with `cmake -C` so SDL2 configures in seconds
# instead of minutes. Configures SDL2 once without the answers and once with them, and
# fails unless both give the same SDL_config.h. Run it again after a new SDL2 or
# emscripten version (it takes a few minutes).
set -euo pipefail
source "$(dirname "$0")/common.sh"

use_source_apt
version=$(source_version libsdl2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$(unpack_source libsdl2 "$version" "$work/src")
mapfile -t COMMON < <(cmake_common_args "$work/prefix")

configure() {
    local dir=$1
    shift
    log "configuring SDL2 $version in $(basename "$dir")"
    emcmake cmake -S "$src" -B "$dir" "${COMMON[@]}" "${SDL2_OPTIONS[@]}" "$@" >"$dir.log" 2>&1 ||
        die "configure failed: see $dir.log"
}

configure "$work/full"
out=$WEB_TOOLS/sdl2-config-cache.cmake
{
    echo "# SDL2 $version's configure answers for emscripten $(dpkg-query -W -f '${Version}' emscripten)."
    echo "# Written by tools/web/make-sdl2-config-cache.sh; do not edit by hand."
    sed -n 's/^\(HAVE_[A-Za-z0-9_]*\|LIBC_IS_GLIBC\|STDC_HEADERS\):INTERNAL=\(.*\)$/set(\1 "\2" CACHE INTERNAL "")/p' \
        "$work/full/CMakeCache.txt"
} >"$out.new"

configure "$work/cached" -C "$out.new"
config=include-config-release/SDL_config.h
if ! diff -u "$work/full/$config" "$work/cached/$config" >&2; then
    rm -f "$out.new"
    die "the cached answers change SDL_config.h"
fi
mv "$out.new" "$out"
log "$(grep -c '^set(' "$out") answers in $out; SDL_config.h is the same"
