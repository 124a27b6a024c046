#!/usr/bin/env bash
# Builds the Debian package orvale_<version>_<arch>.deb in build-package/:
# a release build for /usr with Debian's hardening flags, installed and
# packed by cpack, its dependencies computed from the binaries. Two builds
# of the same commit give the same bytes, whatever folder they are made in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
umask 022
# The same package from the same commit, wherever and whenever it is built:
# every date in it is the last commit's, and the build path is mapped away
# (Debian's flags do that for the source folder).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
  # Outside a git checkout: the release date in CMakeLists.txt.
  [ -n "$SOURCE_DATE_EPOCH" ] ||
    SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(ORVALE_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)
fi
export SOURCE_DATE_EPOCH
# Debian's own compiler and linker flags, with every hardening feature
# (fortify, stack protector, relro and immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS=$(dpkg-buildflags --get CFLAGS) CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
export CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS) LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" CFLAGS="$CFLAGS $CPPFLAGS"
echo "Building the release for the package (about a minute)..."
# The flags go in by name: CMake reads them from the environment only when
# it first configures a build folder, and an older build-package/ would keep
# the flags it was first made with.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF \
  -DCMAKE_C_FLAGS="$CFLAGS" -DCMAKE_CXX_FLAGS="$CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build build-package -j"${JOBS:-$(nproc)}"
echo "Packing..."
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls -t build-package/orvale_*.deb | head -n 1)
echo "Package: $deb"
