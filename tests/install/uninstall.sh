#!/usr/bin/env bash
# cmake --install puts everything under the prefix, and the uninstall target
# takes every file of it away again.
#
#   uninstall.sh BUILD_DIR
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for expected in bin/orvale bin/zanstats bin/tilset share/orvale/orvale.hlp share/man/man1/orvale.1.gz \
                share/applications/orvale.desktop share/doc/orvale/examples/zanstats.txt; do
  [ -f "$prefix/$expected" ] || { echo "FAILED: the install lacks $expected"; exit 1; }
done
installed=$(find "$prefix" -type f | wc -l)
cmake --build "$build_dir" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -type l)
if [ -n "$left" ]; then
  echo "FAILED: the uninstall target left:"
  echo "$left"
  exit 1
fi
echo "ok: the uninstall target removed all $installed installed files"
