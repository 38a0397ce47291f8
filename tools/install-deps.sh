#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, only those that are missing.
set -euo pipefail
packages=(make cmake ninja-build g++ clang pkg-config libsqlite3-dev nlohmann-json3-dev
          libcli11-dev libspdlog-dev libfmt-dev googletest libgtest-dev libbenchmark-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
          # the package (dpkg-shlibdeps reads its libraries), the install check and the tools
          # (rsvg-convert renders the sprites)
          dpkg-dev file git python3 librsvg2-bin
          # libFuzzer and the sanitizers' runtime for clang (the fuzz preset)
          libclang-rt-14-dev
          # the browser build (tcl makes SQLite's amalgamation, fonttools the font subset,
          # python3-brotli the .br files served) and its tests in headless Chromium
          emscripten tcl fonttools python3-brotli chromium)
# Node and npm may come from elsewhere than Debian (nodesource); only a machine without them
# gets Debian's.
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Another apt on the machine (an unattended upgrade, a second build) may hold the package locks
# for a while: this waits for them, up to this many seconds, instead of failing.
lock_wait=${AEROLANE_APT_LOCK_WAIT:-900}
# apt-get install waits for dpkg's lock itself (DPkg::Lock::Timeout); apt-get update has no such
# setting for the package lists' lock, so it is tried again while that is held.
update_lists() {
  local waited=0 out
  until out=$($sudo apt-get update -qq 2>&1); do
    if ! grep -q "Could not get lock" <<<"$out" || [ "$waited" -ge "$lock_wait" ]; then
      printf '%s\n' "$out" >&2
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "waiting for another apt-get to release the package lists" >&2
    sleep 5
    waited=$((waited + 5))
  done
  [ -z "$out" ] || printf '%s\n' "$out"
}
echo "installing: ${missing[*]}"
update_lists
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -qq \
  "${missing[@]}"
