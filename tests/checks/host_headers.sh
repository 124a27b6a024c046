#!/usr/bin/env bash
# The program code is written against the platform layer only: no SDL,
# POSIX or other host header may appear outside platform/ (and the console
# tools stats/ and tilset/). setformat/ uses none at all.
source_dir="$2"
cd "$source_dir"
pattern='#include *[<"](SDL|unistd\.h|fcntl\.h|sys/|dirent\.h|termios\.h|windows\.h|png\.h|pwd\.h)'
found=$(grep -rEn "$pattern" setformat ui editor tools tileset import help app 2>/dev/null || true)
if [ -n "$found" ]; then
  echo "Host headers outside platform/:"
  echo "$found"
  exit 1
fi
echo "program code uses the platform layer only"
