#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Quick and quiet when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  libfontconfig-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libcpp-httplib-dev
  fonts-dejavu-core xvfb xauth time
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
