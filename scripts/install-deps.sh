#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks use,
# when any is missing. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libpng-dev
  googletest libgtest-dev libbenchmark-dev
  netpbm imagemagick            # test pictures made by real tools
  python3-pil                   # PNG files written by Pillow, for tilset's tests
  adwaita-icon-theme            # the images the test pictures are made from
  xvfb xauth xdotool            # the end-to-end test in a real X server
  clang libclang-rt-14-dev      # the fuzzing harnesses
  util-linux                    # prlimit, unshare for the write-failure tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
elif command -v sudo >/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Please install these Debian packages first: ${missing[*]}" >&2
  exit 1
fi
