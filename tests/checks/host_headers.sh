#!/usr/bin/env bash
# The program code is written against the platform layer only: no SDL,
# POSIX or other host header may appear outside platform/ and hostfile/ (and the console
# tools stats/ and tilset/); setformat/ uses none at all. Inside platform/,
# the emulated devices use none either, SDL and libpng belong to the
# desktop back-end and Emscripten to the browser's.
source_dir="$2"
cd "$source_dir"
status=0
check() {  # what, pattern, folders...
  local what=$1 pattern=$2
  shift 2
  local found
  found=$(grep -rEn "$pattern" "$@" 2>/dev/null || true)
  if [ -n "$found" ]; then
    echo "$what:"
    echo "$found"
    status=1
  fi
}
host='#include *[<"](SDL|unistd\.h|fcntl\.h|sys/|dirent\.h|termios\.h|windows\.h|png\.h|pwd\.h|emscripten)'
check "Host headers outside platform/" "$host" setformat ui editor tools tileset import help app
check "Host headers in the emulated devices" "$host" platform/base platform/graphics platform/input platform/sound
sdl='#include *[<"](SDL|png\.h)'
check "SDL or libpng outside the desktop back-end" "$sdl" $(ls -d platform/*/ platform/host/*/ | grep -v '^platform/host/$\|^platform/host/sdl/$')
check "Emscripten outside the browser back-end" '#include *[<"]emscripten' $(ls -d platform/*/ platform/host/*/ | grep -v '^platform/host/$\|^platform/host/web/$')
[ "$status" -eq 0 ] && echo "program code uses the platform layer only; host headers stay in their rooms"
exit "$status"
