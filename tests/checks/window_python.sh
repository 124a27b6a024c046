#!/usr/bin/env bash
# Runs one of the Python window checks (window_latency.py, window_clicks.py)
# against orvale in an X server of its own, under a window manager as users
# have one. Skipped (exit status 77) without openbox.
# Usage: window_python.sh CHECK.py ORVALE_BINARY [SCREEN_SIZE]
set -u
check="$1"
orvale=$(realpath "$2")
size="${3:-1280x1024}"
here=$(cd "$(dirname "$0")" && pwd)

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xprop >/dev/null || need+=(x11-utils)
[ -x /usr/bin/python3 ] || need+=(python3)
[ -e /usr/lib/x86_64-linux-gnu/libXtst.so.6 ] || ldconfig -p 2>/dev/null | grep -q 'libXtst\.so\.6' || need+=(libxtst6)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${need[@]}" >/dev/null 2>&1 || { apt-get update >/dev/null 2>&1 && apt-get install -y "${need[@]}" >/dev/null 2>&1; }
  fi
  command -v Xvfb >/dev/null && command -v xprop >/dev/null && [ -x /usr/bin/python3 ] ||
    { source "$here/../support/skip.sh"; skip "missing ${need[*]} (Debian packages)"; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In a sanitized build: the system's message bus library keeps a read
# buffer to the end of the process. That is not ours to free.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cd "$work" && timeout 600 bash "$here/../support/with_xvfb.sh" --window-manager "$size" \
  /usr/bin/python3 "$here/$check" "$orvale"
