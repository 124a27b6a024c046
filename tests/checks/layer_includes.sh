#!/usr/bin/env bash
# Each source folder includes only itself and the folders below it, in the
# order of docs/ARCHITECTURE.md. An include that points up (or sideways
# into a program that shares nothing) fails the check with its line.
set -euo pipefail
cd "$2"

# folder: the folders it may include besides itself
layers=(
  "setformat:"
  "hostfile:"
  "platform:setformat hostfile"
  "ui:platform setformat"
  "editor:ui platform setformat"
  "tools:editor ui platform setformat"
  "tileset:editor ui platform setformat"
  "import:tileset tools editor ui platform setformat"
  "help:editor ui platform setformat"
  "app:help import tileset tools editor ui platform setformat"
  "stats:"
  "tilset:setformat hostfile"
)

status=0
for entry in "${layers[@]}"; do
  folder=${entry%%:*}
  allowed=" $folder ${entry#*:} "
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    included=$(sed -E 's/.*#include *"([^/"]+)\/.*/\1/' <<<"$hit")
    if [[ "$allowed" != *" $included "* ]]; then
      echo "$folder/ may not include $included/: $hit"
      status=1
    fi
  done < <(grep -rnE '#include *"[^/"]+/' "$folder" --include='*.cpp' --include='*.h' --include='*.c' || true)
done
[ "$status" -eq 0 ] && echo "every include points down the layers"
exit "$status"
