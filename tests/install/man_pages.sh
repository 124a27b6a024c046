#!/usr/bin/env bash
# The manual pages are clean for man and mandoc, each is in section 1 (the
# programs are installed in bin/, as user commands), and each lists exactly
# the options its program's --help lists.
#
#   man_pages.sh SOURCE_DIR PAGE=PROGRAM...   e.g. orvale.1=build/app/orvale
set -euo pipefail
source_dir=$1
shift
source "$(dirname "$0")/../support/skip.sh"
need_commands "mandoc man-db" mandoc man
status=0

# Options of an indented usage line: "  -h, --help   show this text".
help_options() {
  "$1" --help | grep -E '^ +-' | sed -E 's/^ +//; s/  .*//' | tr ',' '\n' |
    sed -E 's/^ +//; s/ .*//' | grep -E '^-' | sort -u
}

# Options a page gives as tagged paragraphs: ".TP" then ".B \-\-help", with
# ".TQ" before each further tag of the same paragraph.
page_options() {
  awk '/^\.T[PQ]/ { tagged = 1; next }
       tagged && /^\.B/ { print $2 } { tagged = 0 }' "$1" |
    sed -E 's/\\-/-/g; s/"//g' | grep -E '^-' | sort -u
}

for pair in "$@"; do
  page="$source_dir/data/man/${pair%%=*}"
  program=${pair#*=}
  name=$(basename "$page")
  lint=$(mandoc -Tlint "$page" 2>&1 || true)
  warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
  if [ -n "$lint$warnings" ]; then
    echo "$name is not clean:"
    echo "$lint$warnings"
    status=1
  fi
  section=$(awk '/^\.TH/ { print $3; exit }' "$page")
  if [ "$section" != 1 ] || [ "${name##*.}" != 1 ]; then
    echo "$name is in section $section, not 1 with the other user commands"
    status=1
  fi
  if ! difference=$(diff <(page_options "$page") <(help_options "$program")); then
    echo "$name and $(basename "$program") --help list different options (< page, > --help):"
    echo "$difference"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "manual pages clean and in step with --help: $*"
exit "$status"
