#!/usr/bin/env bash
# The Windows edition, cross-built on Debian: orvale.exe, zanstats.exe and
# tilset.exe for 64-bit Windows, packed as
#
#   out/windows/orvale-VERSION-win64.zip         unpack anywhere and run
#   out/windows/orvale-VERSION-win64-setup.exe   the installer (NSIS)
#
# Installs what is missing (Debian's mingw-w64, its zlib, NSIS, Wine for the
# tests), builds libpng and SDL2 from Debian's source packages once into a
# cache outside the checkout (scripts/windows-deps.sh; a few minutes the
# first time, nothing after), then the programs. The programs carry their
# libraries inside: no DLL travels beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
started=$SECONDS
say() { echo "windows: $* ($((SECONDS - started)) s)"; }

bash scripts/install-deps.sh windows
deps=$(bash scripts/windows-deps.sh)

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
quietly() {  # quietly COMMAND...: its output only when it fails
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || tail -60 "$log"
  rm -f "$log"
  return "$status"
}
configure() { quietly cmake -S . -B "$@"; }

# The tools the cross build runs while it builds (make_icons, which draws
# the icon) can only be built for this machine.
say "building the build tools for this machine"
if [ ! -f build-windows/host/CMakeCache.txt ]; then
  configure build-windows/host "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DORVALE_TESTS=OFF
fi
quietly cmake --build build-windows/host -j"$jobs" --target make_icons

say "building the programs for Windows"
if [ ! -f build-windows/win64/CMakeCache.txt ] ||
   ! grep -qx "ORVALE_WINDOWS_DEPS:PATH=$deps" build-windows/win64/CMakeCache.txt; then
  rm -rf build-windows/win64
  configure build-windows/win64 "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DORVALE_WINDOWS_DEPS:PATH="$deps" \
    -DORVALE_HOST_TOOLS="$PWD/build-windows/host/host_tools.cmake"
fi
quietly cmake --build build-windows/win64 -j"$jobs"
say "packing the zip and the installer"
quietly cmake --build build-windows/win64 --target windows_packages

mkdir -p out/windows
rm -f out/windows/orvale-*-win64*
cp build-windows/win64/packages/* out/windows/
for file in out/windows/*; do
  say "$file ($(du -k "$file" | cut -f1) KiB)"
done
