#!/usr/bin/env bash
# Builds the Debian package orvale_<version>_<arch>.deb in build-package/:
# a release build for /usr with Debian's hardening flags, installed and
# packed by cpack, its dependencies computed from the binaries.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
umask 022
# Debian's own compiler and linker flags (fortify, stack protector, relro).
export CFLAGS=$(dpkg-buildflags --get CFLAGS) CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
export CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS) LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" CFLAGS="$CFLAGS $CPPFLAGS"
echo "Building the release for the package (about a minute)..."
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-package -j"${JOBS:-$(nproc)}"
echo "Packing..."
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls -t build-package/orvale_*.deb | head -n 1)
echo "Package: $deb"
