#!/usr/bin/env bash
# The documents point at what is there: in README.md and docs/*.md every
# relative link names a file or folder of the tree (and, for "#part", a
# heading of it), and every path of the tree they mention, in backticks or
# not, exists: a file, a folder, or the stem of a source pair
# (platform/input/host_mouse for its .h and .cpp). A path with a
# placeholder in capitals (fuzz/NAME_fuzz.cpp) is a pattern, not a path.
# The manual's key table is checked against the program's key tables by
# tests/unit/app_manual_keys_test.cpp.
#
#   manual.sh ORVALE_BINARY SOURCE_DIR   (the binary is not used)
set -u
cd "$2" || exit 1
status=0
fail() {
  echo "$1"
  status=1
}
# A heading's anchor as the usual Markdown renderers make it.
slug() { tr '[:upper:]' '[:lower:]' | sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'; }

if [ -d .git ] || [ -f .git ]; then
  folders=$(git ls-files | grep / | cut -d/ -f1 | sort -u | paste -sd'|')
else
  folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' | paste -sd'|')
fi

checked=0
for doc in README.md docs/*.md; do
  dir=$(dirname "$doc")
  while IFS= read -r target; do
    case $target in http://* | https://* | mailto:*) continue ;; esac
    checked=$((checked + 1))
    path=${target%%#*}
    file=$doc
    if [ -n "$path" ]; then
      file=$dir/$path
      [ -e "$file" ] || {
        fail "$doc: the link to $target finds no $file"
        continue
      }
    fi
    if [[ $target == *"#"* ]]; then
      anchor=${target#*#}
      grep -E '^#+ ' "$file" | sed -E 's/^#+ //' | slug | grep -qxF "$anchor" ||
        fail "$doc: the link to $target finds no heading #$anchor in $file"
    fi
  done < <(grep -oE '\]\([^) ]+\)' "$doc" | sed -E 's/^\]\(//; s/\)$//')

  while IFS= read -r path; do
    checked=$((checked + 1))
    [ -e "$path" ] && continue
    compgen -G "$path.*" >/dev/null && continue
    [[ $path =~ (NAME|FILE|DIR) ]] && continue
    fail "$doc: names $path, which is not in the tree"
  done < <(grep -oE "(^|[^A-Za-z0-9_./-])($folders)/[A-Za-z0-9_./-]*[A-Za-z0-9_]" "$doc" | sed -E 's/^[^a-z]//' |
    sort -u)
done
[ $status -eq 0 ] && echo "$checked links and paths in README.md and docs/*.md lead somewhere"
exit $status
