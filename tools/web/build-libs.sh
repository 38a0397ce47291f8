#!/usr/bin/env bash
# Builds the C libraries of the browser build as static wasm libraries with Debian's
# emscripten, from Debian's source packages (the same versions the desktop build links),
# and prints the install prefix. The prefix lives outside the checkout, keyed by the
# source versions, the emscripten version and these scripts, so a second run only prints it.
#
#   tools/web/build-libs.sh          # -> $AEROLANE_WEB_CACHE/<key> (default ~/.cache/aerolane-web)
#
# Include tools/web/wasm-deps.cmake with AEROLANE_WEB_PREFIX set to that prefix to get the
# desktop's target names (SDL2::SDL2, SQLite::SQLite3, nlohmann_json::nlohmann_json, ...).
set -euo pipefail
source "$(dirname "$0")/common.sh"

PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)
# Header-only libraries taken from the host's packages: folder in /usr/include -> package.
declare -A HEADER_PACKAGES=([nlohmann]=nlohmann-json3-dev [CLI]=libcli11-dev
    [spdlog]=libspdlog-dev [fmt]=libfmt-dev)

command -v emcmake >/dev/null ||
    die "emscripten is missing: apt-get install --no-install-recommends emscripten"
for dir in "${!HEADER_PACKAGES[@]}"; do
    [ -d "/usr/include/$dir" ] || die "/usr/include/$dir is missing: apt-get install ${HEADER_PACKAGES[$dir]}"
done
command -v tclsh >/dev/null || die "SQLite's amalgamation needs tclsh: apt-get install tcl"

# Builds on one machine share the cache: one at a time uses it (its apt folder, its sources and
# the build), the others wait and then take what it built.
mkdir -p "$WEB_CACHE"
exec {cache_lock}>"$WEB_CACHE/.lock"
if ! flock -n "$cache_lock"; then
    log "waiting for another build of the web libraries in $WEB_CACHE"
    flock "$cache_lock"
fi

use_source_apt
declare -A VERSION
identity=""
for pkg in "${PACKAGES[@]}"; do
    VERSION[$pkg]=$(source_version "$pkg")
    identity+="$pkg=${VERSION[$pkg]}"$'\n'
done
identity+="emscripten=$(dpkg-query -W -f '${Version}' emscripten)"$'\n'
identity+="scripts=$(cat "$WEB_TOOLS"/build-libs.sh "$WEB_TOOLS"/common.sh \
    "$WEB_TOOLS"/sdl2-config-cache.cmake | sha256sum | cut -c1-16)"$'\n'
key=$(printf '%s' "$identity" | sha256sum | cut -c1-16)
prefix=$WEB_CACHE/$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# The libraries go into a temporary folder, renamed to the prefix once all are in, so that a
# build stopped halfway never leaves a prefix that looks finished.
log "building into $prefix"
stage=$WEB_CACHE/building-$key
work=$WEB_CACHE/work-$key
rm -rf "$prefix" "$stage" "$work"
mkdir -p "$stage" "$work"
mapfile -t COMMON < <(cmake_common_args "$stage")

# Runs one step with its output in a log file, shown only when the step fails.
step() {
    local name=$1
    shift
    local start=$SECONDS
    if ! "$@" >"$work/$name.log" 2>&1; then
        tail -n 40 "$work/$name.log" >&2
        die "$name failed (whole log: $work/$name.log)"
    fi
    log "$name: $((SECONDS - start)) s"
}

cmake_lib() {
    local name=$1 src=$2
    shift 2
    emcmake cmake -S "$src" -B "$work/build-$name" "${COMMON[@]}" "$@" &&
        cmake --build "$work/build-$name" && cmake --install "$work/build-$name"
}

# SQLite's source has no amalgamation: the host's compiler and tclsh make sqlite3.c, which
# is then compiled alone. The game runs on one thread and loads no extensions.
build_sqlite() {
    local src=$1 out=$work/build-sqlite3
    mkdir -p "$out"
    (cd "$out" && "$src/configure" --disable-tcl && make sqlite3.c) &&
        emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" \
            -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION &&
        mkdir -p "$stage/lib" "$stage/include" &&
        emar rcs "$stage/lib/libsqlite3.a" "$out/sqlite3.o" &&
        cp "$out/sqlite3.h" "$src/src/sqlite3ext.h" "$stage/include/"
}

# SDL2_image 2.6.3's installed config asks for libjpeg and libpng even when stb_image
# decodes both; the game's build would then fail to find them.
fix_sdl2_image_config() {
    local file=$1/SDL2_imageConfig.cmake.in
    local pattern='if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED'
    [ "$(grep -c "$pattern" "$file")" = 2 ] || die "SDL2_image's config changed: revisit its fix"
    sed -i "s/$pattern/& AND NOT SDL2IMAGE_BACKEND_STB/" "$file"
}

declare -A SRC
for pkg in "${PACKAGES[@]}"; do
    SRC[$pkg]=$(unpack_source "$pkg" "${VERSION[$pkg]}" "$work/src")
done
fix_sdl2_image_config "${SRC[libsdl2-image]}"

# SQLite builds on the side: it is the longest step and needs nothing of the others.
step sqlite3 build_sqlite "${SRC[sqlite3]}" &
sqlite_job=$!

# SDL2's ~300 configure checks take minutes; their answers for emscripten are kept in
# the repo (make-sdl2-config-cache.sh made them) and fed back.
step SDL2 cmake_lib SDL2 "${SRC[libsdl2]}" -C "$WEB_TOOLS/sdl2-config-cache.cmake" \
    "${SDL2_OPTIONS[@]}"
step freetype cmake_lib freetype "${SRC[freetype]}" -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# stb_image decodes PNG (and JPEG); nanosvg reads SVG. The other formats only cost size.
step SDL2_image cmake_lib SDL2_image "${SRC[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF
step SDL2_ttf cmake_lib SDL2_ttf "${SRC[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game's sounds and music are OGG, decoded by the bundled stb_vorbis.
step SDL2_mixer cmake_lib SDL2_mixer "${SRC[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
wait "$sqlite_job" || exit 1

# Header-only libraries: a folder of symlinks, so the game's build never puts all of
# /usr/include (the host's C library and SDL2 headers) on its include path.
mkdir -p "$stage/header-only"
for dir in "${!HEADER_PACKAGES[@]}"; do
    ln -sfn "/usr/include/$dir" "$stage/header-only/$dir"
done

printf '%s' "$identity" >"$stage/versions.txt"
rm -rf "$work"
# CMake's package files find their folder themselves; pkg-config's name it.
grep -rlI --exclude-dir=header-only -F "$stage" "$stage" | xargs -r sed -i "s|$stage|$prefix|g"
touch "$stage/.complete"
mv -T "$stage" "$prefix"
log "done"
echo "$prefix"
