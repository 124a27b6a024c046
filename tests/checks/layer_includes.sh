#!/usr/bin/env bash
# Each source folder includes only itself and the folders below it, in the
# order of docs/ARCHITECTURE.md; platform/ is in rooms, each a folder of
# its own here. An include that points up (or sideways into a program that
# shares nothing) fails the check with its line.
set -euo pipefail
cd "$2"

# What the program above platform/ may use of it: the devices and the
# session, never a host back-end directly.
machine="platform/base platform/graphics platform/input platform/sound platform/dos platform/session"
# folder: the folders it may include besides itself
layers=(
  "setformat:"
  "hostfile:"
  "platform/base:"
  "platform/graphics:platform/base"
  "platform/input:platform/base"
  "platform/sound:platform/base hostfile"
  "platform/dos:platform/base hostfile"
  "platform/host/shared:"
  "platform/host/windows:platform/host/shared hostfile"
  "platform/host/script:platform/input platform/base"
  "platform/host/web:platform/host/shared platform/graphics platform/input platform/base setformat"
  "platform/host/sdl:platform/host/shared platform/graphics platform/input platform/base setformat hostfile"
  "platform/session:platform/host/shared platform/host/script platform/host/web platform/host/sdl $machine setformat hostfile"
  "ui:$machine setformat"
  "editor:ui $machine setformat"
  "tools:editor ui $machine setformat"
  "tileset:editor ui $machine setformat"
  "import:tileset tools editor ui $machine setformat"
  "help:editor ui $machine setformat"
  "app:help import tileset tools editor ui $machine setformat"
  "stats:hostfile"
  "tilset:setformat hostfile"
)

folders=()
for entry in "${layers[@]}"; do folders+=("${entry%%:*}"); done
# Every platform file must sit in a room: a file straight in platform/
# would belong to no layer.
loose=$(find platform -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
if [ -n "$loose" ]; then
  echo "platform/ files outside a room: $loose"
  exit 1
fi

# One pass over every include of the listed folders: the folder of a file
# and of what it includes is the longest listed folder it starts with.
printf '%s\n' "${layers[@]}" |
  awk -v hits="$(grep -rnE '#include *"[^"]+/[^"]+"' "${folders[@]}" --include='*.cpp' --include='*.h' --include='*.c' 2>/dev/null || true)" '
    function room(path,   f, best) {
      best = ""
      for (f in allowed) if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best
    }
    {
      split($0, parts, ":"); folder = parts[1]; allowed[folder] = " " folder " " parts[2] " "
    }
    END {
      status = 0
      n = split(hits, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] == "") continue
        split(lines[i], where, ":")
        included = lines[i]; sub(/.*#include *"/, "", included); sub(/".*/, "", included)
        from = room(where[1]); to = room(included)
        if (from == "" || to == "") continue
        if (index(allowed[from], " " to " ") == 0) {
          print from "/ may not include " to "/: " lines[i]
          status = 1
        }
      }
      if (status == 0) print "every include points down the layers"
      exit status
    }'
