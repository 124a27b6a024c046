#!/usr/bin/env bash
# Input reaches the screen within a frame: in a real X server, pointer moves
# and keys sent after pauses of different lengths must show in the window's
# pixels within a bound, in the main loop and in the modal waits (a menu, a
# drag, the file dialog, help, a YES/NO box).
# Usage: window_latency.sh ORVALE_BINARY SOURCE_DIR
set -u
orvale="$1"
here=$(cd "$(dirname "$0")" && pwd)

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
[ -x /usr/bin/python3 ] || need+=(python3)
[ -e /usr/lib/x86_64-linux-gnu/libXtst.so.6 ] || ldconfig -p 2>/dev/null | grep -q 'libXtst\.so\.6' || need+=(libxtst6)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${need[@]}" >/dev/null 2>&1 || { apt-get update >/dev/null 2>&1 && apt-get install -y "${need[@]}" >/dev/null 2>&1; }
  fi
  command -v Xvfb >/dev/null && [ -x /usr/bin/python3 ] ||
    { source "$here/../support/skip.sh"; skip "missing ${need[*]} (Debian packages)"; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In a sanitized build: the system's message bus library keeps a read
# buffer to the end of the process. That is not ours to free.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cd "$work" && timeout 120 bash "$here/../support/with_xvfb.sh" 1280x1024 /usr/bin/python3 "$here/window_latency.py" "$orvale"
