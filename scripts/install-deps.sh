#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks use,
# when any is missing. Needs root (or sudo) only when something is missing.
#
#   install-deps.sh        everything the test command needs
#   install-deps.sh run    only what building and running the programs needs
#   install-deps.sh web    only what scripts/web.sh needs
#   install-deps.sh windows  only what scripts/windows.sh needs
set -euo pipefail

# Building orvale, zanstats and tilset and running them (scripts/run.sh).
run_packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev)
# The web edition: Debian's emscripten, and node to serve the site. Node and
# npm count as there when their commands are, whoever packaged them.
web_packages=(cmake emscripten g++ libpng-dev gzip)
web_commands=(node:nodejs)

# The Windows edition: Debian's mingw-w64 cross compiler (the posix thread
# model) and its zlib, the source packages' unpacker, NSIS for the
# installer, Wine to test it all, and what the tools built for this machine
# need.
windows_packages=(
  build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev nsis wine wine64
)

case "${1:-}" in
  run)
    packages=("${run_packages[@]}")
    commands=()
    ;;
  web)
    packages=("${web_packages[@]}")
    commands=("${web_commands[@]}")
    ;;
  windows)
    packages=("${windows_packages[@]}")
    commands=()
    ;;
  *)
    packages=(
      "${run_packages[@]}"
      python3
      googletest libgtest-dev libbenchmark-dev
      netpbm imagemagick            # test pictures made by real tools
      python3-pil                   # PNG files written by Pillow, for tilset's tests
      optipng gimp                  # sheets saved again by optipng and GIMP (batch), for tilset's tests
      adwaita-icon-theme            # the images the test pictures are made from
      xvfb xauth xdotool x11-utils  # the end-to-end tests in a real X server
      openbox                       # the window manager the window tests run under
      clang libclang-rt-14-dev      # the fuzzing harnesses
      clang-format-14               # the layout check of every C++ file
      util-linux                    # prlimit, unshare for the write-failure tests
      dpkg-dev lintian              # the Debian package: shlibdeps, checks
      desktop-file-utils appstream libxml2-utils   # desktop entry, metadata, MIME
      mandoc man-db file            # manual page and icon checks
      "${web_packages[@]}"
      chromium                      # the web edition's tests, headless
      "${windows_packages[@]}"
    )
    commands=("${web_commands[@]}" npm:npm)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for entry in ${commands[@]+"${commands[@]}"}; do
  command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All ${#packages[@]} Debian packages the build needs are installed."
  exit 0
fi
echo "Installing ${#missing[@]} Debian packages (a few minutes the first time): ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Please install these Debian packages first: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
# apt's own progress, one line a package, so a long install is never silent.
set +e
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" |
  grep --line-buffered -E '^(Get:|Setting up|E:)'
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "apt-get could not install: ${missing[*]}" >&2
  exit "$status"
fi
echo "Debian packages installed."
