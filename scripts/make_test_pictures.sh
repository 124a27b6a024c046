#!/usr/bin/env bash
# Makes the PCX pictures the reader's tests and its fuzzing start from:
# 16-colour, 1 bit, 4 plane files written by netpbm's ppmtopcx, from icons
# of Debian's adwaita-icon-theme scaled and reduced to 16 colours by
# ImageMagick. (ImageMagick 6 itself writes only 8-bit or monochrome PCX.)
#
#   pic640x350.pcx   flat colours, the editor's palette
#   pic640x480.pcx   flat colours, the editor's palette
#   pic320x200.pcx   dithered (short runs), ppmtopcx's own palette order
#   long640x350.pcx  dithered, longer than the 65,520 bytes the reader takes
#
# Usage: scripts/make_test_pictures.sh OUTPUT_DIRECTORY
set -euo pipefail
source "$(dirname "$0")/pcx_tools.sh"
out=${1:?usage: make_test_pictures.sh OUTPUT_DIRECTORY}
mkdir -p "$out"
icons=/usr/share/icons/Adwaita/512x512
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
write_editor_palette "$work/palette.ppm"

# scaled SOURCE WIDTH HEIGHT OUTPUT_PPM DITHER_OPTIONS...
scaled() {
  local source=$1 width=$2 height=$3 output=$4
  shift 4
  "$IM_CONVERT" "$source" -background '#336699' -flatten -resize "${width}x${height}!" "$@" \
    -remap "$work/palette.ppm" "$output"
}

scaled "$icons/devices/input-gaming.png" 640 350 "$work/a.ppm" +dither
to_pcx "$work/palette.ppm" "$work/a.ppm" "$out/pic640x350.pcx"

scaled "$icons/places/folder-music.png" 640 480 "$work/b.ppm" +dither
to_pcx "$work/palette.ppm" "$work/b.ppm" "$out/pic640x480.pcx"

scaled "$icons/devices/camera-web.png" 320 200 "$work/c.ppm" -dither FloydSteinberg
ppmtopcx -quiet -planes=4 "$work/c.ppm" > "$out/pic320x200.pcx"

scaled "$icons/devices/audio-headphones.png" 640 350 "$work/d.ppm" -dither FloydSteinberg
to_pcx "$work/palette.ppm" "$work/d.ppm" "$out/long640x350.pcx"
