#!/usr/bin/env bash
# Installs, from Debian 12's packages, everything Poker Arcade needs to build, play, regenerate
# its assets and run every test. Run as root (sudo tools/install-deps.sh).
set -euo pipefail
packages=(
  # build
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the asset generator and its check
  python3 python3-pil python3-numpy fonts-dejavu-core fonts-wqy-microhei
  # tests in a real window
  xvfb xauth xdotool imagemagick
  # fuzzers
  clang-14 libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
