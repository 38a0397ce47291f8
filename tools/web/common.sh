# Settings and helpers shared by the browser build scripts; sourced, not run.
# shellcheck shell=bash

# Debian's emscripten resolves its JS tools (acorn, ...) through NODE_PATH; without it
# every -O1+ link fails. Its own python (the system one) starts each emcc call faster.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3

WEB_CACHE=${AEROLANE_WEB_CACHE:-$HOME/.cache/aerolane-web}
WEB_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

log() { printf '[web] %s\n' "$*" >&2; }
die() { printf '[web] error: %s\n' "$*" >&2; exit 1; }

# A private APT setup that knows the deb-src twins of the machine's own deb entries, so
# source packages come from the same mirror and release without touching /etc/apt.
use_source_apt() {
    local dir=$WEB_CACHE/apt
    mkdir -p "$dir"/lists/partial "$dir"/cache/archives/partial "$dir"/sources.list.d
    : >"$dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$dir/sources.list"
    fi
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        # deb822 stanzas: keep those with a "deb" type, as deb-src only.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            "$f" >"$dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$dir/sources.list.d/$(basename "$f")"
    done
    cat >"$dir/apt.conf" <<CONF
Dir::State "$dir";
Dir::State::Lists "$dir/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$dir/cache";
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/sources.list.d";
APT::Sandbox::User "root";
CONF
    export APT_CONFIG=$dir/apt.conf
    if ! compgen -G "$dir/lists/*Sources*" >/dev/null; then
        log "fetching the source package lists (once)"
        apt-get update -qq || die "apt-get update for the source lists failed"
    fi
}

# The version apt-get source would fetch for a source package, without fetching it.
source_version() {
    local dsc
    dsc=$(apt-get source --print-uris --download-only "$1" 2>/dev/null |
        awk '$2 ~ /\.dsc$/ { print $2; exit }')
    [ -n "$dsc" ] || die "no source package $1 in the source lists"
    dsc=${dsc%.dsc}
    echo "${dsc#*_}"
}

# Downloads (once, into the cache) and unpacks a source package with Debian's patches
# applied. Prints the unpacked folder.
unpack_source() {
    local pkg=$1 version=$2 into=$3
    local store=$WEB_CACHE/sources
    mkdir -p "$store" "$into"
    local dsc=$store/${pkg}_${version#*:}.dsc
    if [ ! -f "$dsc" ]; then
        (cd "$store" && apt-get source --download-only -qq "$pkg=$version" >&2) ||
            die "downloading the source of $pkg $version failed"
    fi
    local out=$into/$pkg
    rm -rf "$out"
    dpkg-source --no-check -x "$dsc" "$out" >/dev/null || die "unpacking $dsc failed"
    echo "$out"
}

# Options every library's CMake build gets: static, optimised, C++ (where any) with
# exceptions since the game throws and catches them, and dependencies looked up only in
# the wasm prefix (emcmake's find root would otherwise hide it).
cmake_common_args() {
    local prefix=$1
    printf '%s\n' -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
}

# SDL2's own options; make-sdl2-config-cache.sh configures with exactly these.
SDL2_OPTIONS=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
