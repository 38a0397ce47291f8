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
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
