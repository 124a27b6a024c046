#!/usr/bin/env bash
# Builds the libraries the Windows edition links, libpng and SDL2, for
# 64-bit Windows with Debian's mingw-w64, from Debian's own source packages,
# into a cache that outlives the checkout. Prints the prefix that holds them
# (include/, lib/, lib/cmake/, and share/orvale-licences/ with the copyright
# file of every Debian package whose code the programs carry).
#
#   scripts/windows-deps.sh          the prefix, built when missing
#
# The cache is ORVALE_WINDOWS_CACHE, else ~/.cache/orvale-windows (under
# XDG_CACHE_HOME when set). A prefix is kept under a key made of this
# script, the toolchain file and the versions of the cross compiler and its
# libraries: change any of them and the libraries are built again; nothing
# else is ever fetched or rebuilt. The sources come through apt-get source
# with a deb-src list and package lists of our own inside the cache, so the
# machine's apt configuration is neither needed nor touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
cache=${ORVALE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvale-windows}
mkdir -p "$cache"

# The Debian packages the libraries come from, and what the build keeps of
# SDL2: video, render, audio and events are what the editor uses; joystick,
# haptic, HID and sensor code would only lengthen the build.
source_packages=(libpng1.6 libsdl2)
version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }
key=$( {
  cat "$0" "$toolchain"
  x86_64-w64-mingw32-gcc-posix -dumpfullversion
  version_of mingw-w64-x86-64-dev
  version_of libz-mingw-w64-dev
} | sha256sum | cut -c1-16)
prefix=$cache/deps-$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# One build at a time per cache; whoever waited finds the prefix made.
exec 9>"$cache/lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$SECONDS
say() { echo "windows-deps: $* ($((SECONDS - started)) s)" >&2; }
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/prefix

# Debian's source archive for the release this machine runs: the release,
# its updates and its security fixes.
. /etc/os-release
codename=${VERSION_CODENAME:?cannot tell the Debian release from /etc/os-release}
mirror=${ORVALE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
apt_state=$cache/apt
mkdir -p "$apt_state/sources.list.d" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
cat >"$apt_state/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: $mirror
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: ${mirror%/debian}/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$apt_state/sources.list.d"
  -o Dir::State::Lists="$apt_state/lists"
  -o Dir::Cache="$apt_state/cache"
  # The lists live in our cache, which the sandbox user may not write.
  -o APT::Sandbox::User="$(id -un)"
)
say "reading Debian's source package lists for $codename"
apt-get "${apt_options[@]}" -q update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; exit 1; }
mkdir -p "$work/src"
# The newest version of each, security fixes included; should a mirror lack
# its files, the newest one it has.
for package in "${source_packages[@]}"; do
  fetched=
  for version in $(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -rVu); do
    say "fetching the source package $package $version"
    if (cd "$work/src" && apt-get "${apt_options[@]}" -q source --download-only "$package=$version") \
      >"$work/apt.log" 2>&1; then
      fetched=$version
      break
    fi
    rm -f "$work/src/${package}"_*
    grep '^E:' "$work/apt.log" >&2 || true
  done
  [ -n "$fetched" ] || { echo "windows-deps: no source of $package could be fetched" >&2; exit 1; }
done

mkdir -p "$stage/share/orvale-licences"
: >"$stage/share/orvale-licences/VERSIONS"
for package in "${source_packages[@]}"; do
  dsc=$(ls "$work/src/${package}"_*.dsc)
  version=$(sed -n 's/^Version: //p' "$dsc")
  # apt has checked every file against Debian's signed lists already.
  dpkg-source --no-check -x "$dsc" "$work/src/$package" >/dev/null
  cp "$work/src/$package/debian/copyright" "$stage/share/orvale-licences/$package.copyright"
  echo "- $package $version" >>"$stage/share/orvale-licences/VERSIONS"
done
# The libraries that come as Debian binary packages of the cross compiler.
for package in libz-mingw-w64-dev mingw-w64-x86-64-dev gcc-mingw-w64-base; do
  cp "/usr/share/doc/$package/copyright" "$stage/share/orvale-licences/$package.copyright"
  echo "- $package $(version_of "$package")" >>"$stage/share/orvale-licences/VERSIONS"
done

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
common=(
  "${generator[@]}"
  -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$stage"
)
build() {  # build NAME CMAKE_OPTIONS...: configure, build and install one library
  local name=$1
  shift
  say "building $name for Windows"
  cmake -S "$work/src/$name" -B "$work/build-$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; echo "windows-deps: building $name failed" >&2; exit 1; }
}
build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DZLIB_USE_STATIC_LIBS=ON
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
  -DSDL_CCACHE=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF

touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
# Prefixes of older keys are of no more use.
for old in "$cache"/deps-*; do
  [ "$old" = "$prefix" ] || rm -rf "$old"
done
say "done: $prefix"
echo "$prefix"
