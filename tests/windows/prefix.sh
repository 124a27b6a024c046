#!/usr/bin/env bash
# The fixture of the Windows edition's tests: `start` unpacks the zip and
# makes the build directory's Wine prefix ready with its server running,
# so that every test's run of a program costs a fraction of a second;
# `stop` ends the server.
#
#   prefix.sh start|stop SOURCE_DIR BUILD_DIR
set -u
action=$1
shift
preparing_prefix=1
. "$(dirname "$0")/wine_env.sh" "$@"

case "$action" in
  stop)
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    exit 0
    ;;
  start) ;;
  *)
    echo "usage: prefix.sh start|stop SOURCE_DIR BUILD_DIR"
    exit 64
    ;;
esac

# The zip, unpacked as a user would: its one folder, the programs in it.
rm -rf "$windows_dir/zip" "$windows_dir/unpacked"
mkdir -p "$windows_dir/unpacked"
/usr/bin/python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
  "$zip" "$windows_dir/unpacked" || exit 1
mv "$windows_dir"/unpacked/orvale-*-win64 "$windows_dir/zip" || exit 1
rm -rf "$windows_dir/unpacked"

# A fresh prefix costs Wine half a minute and 700 MB; the template is made
# once per Wine version, and a build directory's prefix is a copy whose
# system DLLs, which nothing here writes, are hard links to the template's.
wine_version=$("$wine" --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' '_')
if [ ! -f "$WINEPREFIX/system.reg" ] || [ "$(cat "$WINEPREFIX/.orvale-wine-version" 2>/dev/null)" != "$wine_version" ]; then
  cache=${ORVALE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvale-windows}
  template=$cache/wine-prefix-$wine_version
  mkdir -p "$cache"
  (
    flock 9
    if [ ! -f "$template/system.reg" ]; then
      echo "Making the Wine prefix template (once per Wine version, about half a minute)..."
      rm -rf "$template"
      WINEPREFIX=$template "$wine" wineboot --init </dev/null >/dev/null 2>&1
      WINEPREFIX=$template wineserver --wait
    fi
  ) 9>"$cache/wine-prefix.lock"
  [ -f "$template/system.reg" ] || { echo "Wine could not make a prefix in $template"; exit 1; }
  rm -rf "$WINEPREFIX" "$WINEPREFIX.new"
  mkdir -p "$WINEPREFIX.new"
  shared=(drive_c/windows/system32 drive_c/windows/syswow64)
  tar -C "$template" "${shared[@]/#/--exclude=./}" -cf - . | tar -C "$WINEPREFIX.new" -xf - || exit 1
  for dir in "${shared[@]}"; do
    [ -d "$template/$dir" ] && cp -al "$template/$dir" "$WINEPREFIX.new/$dir"
  done
  echo "$wine_version" >"$WINEPREFIX.new/.orvale-wine-version"
  mv "$WINEPREFIX.new" "$WINEPREFIX"
fi

# The server stays for five minutes after the last program, so the tests'
# many short runs do not each start Wine anew; `stop` ends it at once. It
# and the services the first program starts outlive this script, so they
# must not hold on to its output (the test runner waits for that to close).
wineserver -p300 </dev/null >/dev/null 2>&1 || exit 1
if ! "$wine" "$programs/orvale.exe" --version </dev/null >"$windows_dir/first-run.log" 2>&1; then
  echo "orvale.exe does not run under Wine:"
  cat "$windows_dir/first-run.log"
  exit 1
fi
echo "Wine prefix ready: $WINEPREFIX"
