#!/usr/bin/env bash
# Sheets exported by tilset, saved again by the tools pixel artists use
# (Pillow, ImageMagick, optipng, GIMP in batch mode), and imported back:
# prints a table of tool, save form, sheet and result. Two sheets: the
# sample's 42 tiles (no empty place) and 8 tiles 5 to a row with a gap of 2
# (empty cells and gaps, so a transparent palette entry). An enlargement is
# imported with --scale 4 (and the gap four times as wide). A refused
# picture is tried again with --nearest, which says how many tile pixels
# came back wrong.
#   bench/tilset_round_trips.sh [BUILD_DIR | TILSET_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-build}
tilset=$(realpath "$([ -d "$target" ] && echo "$target/tilset/tilset" || echo "$target")")
[ -x "$tilset" ] || { echo "build tilset first" >&2; exit 1; }
convert=$(command -v convert-im6.q16 || command -v convert)
python=/usr/bin/python3
gimp=$(command -v gimp-console-2.10 || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c 33600 "$OLDPWD/data/SAMPLE.TIL" > full.TIL
head -c 6400 "$OLDPWD/data/SAMPLE.TIL" > spaced.TIL
declare -A layout=([full]="" [spaced]="--columns 5 --gap 2")
declare -A enlarged=([full]="--scale 4" [spaced]="--columns 5 --gap 8 --scale 4")
for sheet in full spaced; do
  # shellcheck disable=SC2086
  "$tilset" export $sheet.TIL $sheet.png ${layout[$sheet]}
done

pillow() {  # FORM SOURCE TARGET
  "$python" - "$@" <<'EOF'
import sys
from PIL import Image
form, source, target = sys.argv[1:4]
image = Image.open(source)
if form == "P":
    image.save(target)
elif form == "P-optimize":
    image.save(target, optimize=True)
else:
    image.convert(form).save(target)
EOF
}

# How back.TIL differs from $1: "", or "N of M pixels wrong", "N tiles
# instead of M".
difference() {
  "$python" -c '
import sys
a, b = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
if len(a) != len(b):
    print(f"{len(a) // 800} tiles instead of {len(b) // 800}")
elif a != b:
    wrong = sum(((x >> 4) != (y >> 4)) + ((x & 15) != (y & 15)) for x, y in zip(a, b))
    print(f"{wrong} of {2 * len(b)} pixels wrong")
' back.TIL "$1"
}

total=0 exact=0
# TOOL FORM SHEET PICTURE OPTIONS: imports the picture and prints a row.
row() {
  local tool=$1 form=$2 sheet=$3 picture=$4 options=$5 result
  total=$((total + 1))
  # shellcheck disable=SC2086
  if "$tilset" import "$picture" back.TIL $options 2>err.txt; then
    result=$(difference $sheet.TIL)
    if [ -z "$result" ]; then result="byte-exact"; exact=$((exact + 1)); else result="read, but $result"; fi
  else
    result="refused: $(sed 's/^tilset: [^:]*: //' err.txt | head -1 | cut -c1-80)"
    # shellcheck disable=SC2086
    if "$tilset" import "$picture" back.TIL $options --nearest 2>/dev/null; then
      local nearest
      nearest=$(difference $sheet.TIL)
      result="$result; with --nearest ${nearest:-byte-exact}"
    fi
  fi
  printf '| %s | %s | %s | %s |\n' "$tool" "$form" "$sheet" "$result"
}

echo "| tool | save form | sheet | result |"
echo "|---|---|---|---|"
for sheet in full spaced; do
  opts=${layout[$sheet]}
  for form in P P-optimize RGB RGBA; do
    pillow $form $sheet.png $sheet-pillow-$form.png
    row Pillow "$form" $sheet $sheet-pillow-$form.png "$opts"
  done
  for form in PNG8 PNG24 PNG32 PNG48 PNG64; do
    "$convert" $sheet.png $form:$sheet-im-$form.png
    row ImageMagick "$form:" $sheet $sheet-im-$form.png "$opts"
  done
  "$convert" $sheet.png -interlace PNG $sheet-im-interlaced.png
  row ImageMagick "-interlace PNG" $sheet $sheet-im-interlaced.png "$opts"
  "$convert" $sheet.png $sheet.ppm && "$convert" $sheet.ppm $sheet-im-ppm.png
  row ImageMagick "by way of PPM" $sheet $sheet-im-ppm.png "$opts"
  "$convert" $sheet.png -filter point -resize 400% $sheet-im-sharp.png
  row ImageMagick "-filter point -resize 400%" $sheet $sheet-im-sharp.png "${enlarged[$sheet]}"
  "$convert" $sheet.png -resize 400% $sheet-im-smooth.png
  row ImageMagick "-resize 400%" $sheet $sheet-im-smooth.png "${enlarged[$sheet]}"
  if command -v optipng >/dev/null; then
    for form in -o2 -o7 -i1; do
      optipng -quiet $form -out $sheet-optipng$form.png $sheet.png
      row optipng "$form" $sheet $sheet-optipng$form.png "$opts"
    done
  fi
done
if [ -n "$gimp" ]; then
  HOME=$work "$gimp" -i -d -f -b "$(cat "$OLDPWD/tests/tilset/gimp_saves.scm")" >/dev/null 2>&1
  for sheet in full spaced; do
    for form in indexed indexed-interlaced rgb rgb-interlaced; do
      row GIMP "$form" $sheet $sheet-gimp-$form.png "${layout[$sheet]}"
    done
  done
fi
echo
echo "$exact of $total re-saves byte-exact"
