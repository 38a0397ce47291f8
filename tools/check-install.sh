#!/usr/bin/env bash
# Checks that the game runs from its install prefix alone, with no source tree behind it.
#
#   tools/check-install.sh            a clean clone of this repository's HEAD is built in Release
#                                     with g++ and with clang++ (no warning allowed; the list
#                                     of compilers is $CHECK_INSTALL_CXX when set), installed
#                                     into a temporary prefix, then deleted
#   tools/check-install.sh BUILD_DIR  installs that build instead (fast; `make test` does this)
#
# From the prefix it then runs `aerolane-sim check-data` with no folder, a scripted boot to the
# main menu and a desktop screenshot under SDL's dummy drivers (kept at $SHOT when that is set).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/aerolane-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# A run whose log warns (a missing sprite, sound or table) fails too.
no_warnings() {
  if grep -q -E "\[(warning|error)\]" "$1"; then
    head -n 20 "$1" >&2
    fail "$2 warns"
  fi
}

if [ $# -ge 1 ]; then
  cmake --install "$1" --prefix "$prefix" >/dev/null
else
  clone=$work/clone
  git clone -q "$repo" "$clone"
  for cxx in ${CHECK_INSTALL_CXX:-g++ clang++}; do
    build=$clone/build-$cxx log=$work/$cxx.log
    echo "check-install: Release build with $cxx"
    cmake -S "$clone" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
      >"$log" 2>&1 || { cat "$log"; fail "$cxx: configuring failed"; }
    cmake --build "$build" -j "${JOBS:-6}" >>"$log" 2>&1 || { cat "$log"; fail "$cxx: the build failed"; }
    if grep -q -E "warning:|CMake Warning" "$log"; then
      grep -E -A4 "warning:|CMake Warning" "$log" >&2
      fail "$cxx: the build warns"
    fi
  done
  first=${CHECK_INSTALL_CXX:-g++}
  cmake --install "$clone/build-${first%% *}" --prefix "$prefix" >/dev/null
  rm -rf "$clone"
fi

# Nothing but the prefix: another working folder, no asset variable.
cd /
unset AEROLANE_ASSETS
for f in bin/aerolane-sim share/aerolane/data/all_data.csv share/aerolane/sprites/catalog.tsv; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

"$prefix/bin/aerolane-sim" check-data >"$work/check-data.txt" ||
  { cat "$work/check-data.txt"; fail "check-data found problems in the installed tables"; }

printf '%s\n' '{"op":"seconds","s":1.1}' '{"op":"state"}' |
  "$prefix/bin/aerolane-sim" script 2>"$work/script.log" | tail -n 1 | /usr/bin/python3 -c '
import json, sys
shown = json.loads(sys.stdin.read()).get("shown", [])
sys.exit(0 if "ui_menu" in shown else f"the scripted boot shows {shown}, not ui_menu")'
no_warnings "$work/script.log" "the scripted boot"

if [ -e "$prefix/bin/aerolane" ]; then
  for f in share/applications/aerolane.desktop share/icons/hicolor/256x256/apps/aerolane.png; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
  shot=${SHOT:-$work/menu.png}
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/aerolane" --frames 90 --screenshot "$shot" \
    2>"$work/desktop.log" || { cat "$work/desktop.log"; fail "the desktop game failed"; }
  no_warnings "$work/desktop.log" "the desktop game"
  [ "$(head -c 4 "$shot" | tail -c 3)" = PNG ] || fail "the screenshot is not a PNG"
fi
echo "check-install: the installed game runs from $prefix alone"
