#!/usr/bin/env bash
# Runs a command in an X server of its own. Xvfb picks a free display
# itself (-displayfd) and says which once it accepts connections, so tests
# that start servers at the same moment never end up sharing one (as two
# `xvfb-run -a` can, each taking the same free number).
#
#   with_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -u
size=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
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
DISPLAY=":$(tr -d '\n' < "$dir/display")" "$@"
