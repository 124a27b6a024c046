#!/usr/bin/env bash
# Runs a command in an X server of its own. Xvfb picks a free display
# itself (-displayfd) and says which once it accepts connections, so tests
# that start servers at the same moment never end up sharing one (as two
# `xvfb-run -a` can, each taking the same free number).
#
#   with_xvfb.sh [--window-manager] WIDTHxHEIGHT COMMAND [ARGUMENTS...]
#
# With --window-manager, openbox manages the server's windows first, as a
# desktop's window manager does for a user: it frames the window, gives it
# the focus and takes every click on it first for its own focus binding.
# Without openbox the command is not run and the exit status is 77 (a
# skipped test).
set -u
manager=""
if [ "${1:-}" = --window-manager ]; then
  manager=openbox
  shift
  command -v openbox >/dev/null || { source "$(dirname "$0")/skip.sh"; skip "openbox is missing (Debian package openbox)"; }
fi
size=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
managerPid=""
trap '[ -n "$managerPid" ] && kill "$managerPid" 2>/dev/null; kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:"
  cat "$dir/log"
  exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$dir/display")"
if [ -n "$manager" ]; then
  # No session manager, no user configuration: the stock behaviour. Ready
  # once it names itself on the root window. On a loaded machine its first
  # connection has been seen to fail; it gets three tries.
  ready=""
  for _ in 1 2 3; do
    HOME="$dir" openbox --sm-disable >"$dir/manager.log" 2>&1 &
    managerPid=$!
    for _ in $(seq 1 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        ready=1
        break
      fi
      kill -0 "$managerPid" 2>/dev/null || break
      sleep 0.05
    done
    [ -n "$ready" ] && break
    kill "$managerPid" 2>/dev/null
    sleep 0.5
  done
  if [ -z "$ready" ]; then
    echo "openbox did not start:"
    cat "$dir/manager.log" "$dir/log"
    exit 1
  fi
fi
"$@"
