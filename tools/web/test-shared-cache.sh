#!/usr/bin/env bash
# Two builds of the web libraries at once on one cache, as two `make web` on one machine: both
# must succeed and print the same prefix, built once, whole, with no temporary folder left.
#
#   tools/web/test-shared-cache.sh [CACHE]    CACHE: an empty folder to use (default: a new
#                                             temporary one, removed afterwards)
#
# The source packages and their lists come from the usual cache when it has them, so the run
# needs no network; that cache is only read. Each build runs on JOBS (default 3) cores.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
usual=${HOME}/.cache/aerolane-web
if [ $# -ge 1 ]; then
    cache=$1
    mkdir -p "$cache"
else
    cache=$(mktemp -d /tmp/aerolane-web-cache.XXXXXX)
    trap 'rm -rf "$cache"' EXIT
fi
[ -z "$(ls -A "$cache")" ] || { echo "test-shared-cache: $cache is not empty" >&2; exit 2; }
[ -d "$usual/sources" ] && cp -r "$usual/sources" "$cache/"
[ -d "$usual/apt/lists" ] && mkdir -p "$cache/apt" && cp -r "$usual/apt/lists" "$cache/apt/"

fail() {
    echo "test-shared-cache: $*" >&2
    tail -n 20 "$cache"/run-*.err >&2
    exit 1
}

export AEROLANE_WEB_CACHE=$cache CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-3}
for run in 1 2; do
    "$tools/build-libs.sh" >"$cache/run-$run.out" 2>"$cache/run-$run.err" &
    eval "pid$run=$!"
done
wait "$pid1" || fail "the first build failed"
wait "$pid2" || fail "the second build failed"

prefix=$(cat "$cache/run-1.out")
[ -n "$prefix" ] && [ "$prefix" = "$(cat "$cache/run-2.out")" ] || fail "the builds printed different prefixes"
[ "$(cat "$cache"/run-*.err | grep -c "building into")" = 1 ] || fail "the libraries were built more than once"
grep -q "waiting for another build" "$cache"/run-*.err || fail "neither build waited for the other"
[ -f "$prefix/.complete" ] && [ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/lib/libsqlite3.a" ] ||
    fail "$prefix is not whole"
leftovers=$(find "$cache" -maxdepth 1 -name 'building-*' -o -maxdepth 1 -name 'work-*')
[ -z "$leftovers" ] || fail "left behind: $leftovers"
! grep -rlI --exclude-dir=header-only "$cache/building-" "$prefix" || fail "files name the temporary folder"
echo "test-shared-cache: two builds at once made one whole prefix, $prefix"
