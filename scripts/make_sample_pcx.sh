#!/usr/bin/env bash
# Makes data/SAMPLE.PCX, the sample picture for "Import .PCX Picture (P)":
# a 640x350, 16-colour, 4 plane PCX whose colour indices are the editor's
# palette, so it shows in the editor as it was drawn.
#
# The picture is a sheet of icons of the Adwaita icon theme (Debian package
# adwaita-icon-theme; CC BY-SA 3.0 / LGPL 3), on the light grey of a blank
# tile's face: the small ones fit a tile's 34x34 face as they stand.
# Made with ImageMagick (montage, convert) and netpbm (ppmtopcx).
#
# Usage: scripts/make_sample_pcx.sh [OUTPUT]   (default data/SAMPLE.PCX)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pcx_tools.sh
out=${1:-data/SAMPLE.PCX}
icons=/usr/share/icons/Adwaita/512x512
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write_editor_palette "$work/palette.ppm"

top=() bottom=()
for name in devices/input-gaming devices/camera-web devices/audio-headphones devices/media-floppy \
            devices/printer devices/phone devices/input-keyboard places/folder-music places/user-home; do
  top+=("$icons/$name.png")
done
for name in devices/computer devices/scanner devices/video-display mimetypes/x-office-drawing \
            places/folder-pictures mimetypes/audio-x-generic devices/drive-harddisk \
            places/network-server devices/input-mouse; do
  bottom+=("$icons/$name.png")
done
small=()
for name in "$icons"/*/*.png; do
  small+=("${name#"$icons"/}")
done

# Three bands on light grey: nine icons of 64 pixels, all the icons at 32
# pixels in cells of 40, sixteen to a row, and nine more of 64.
"$IM_MONTAGE" "${top[@]}" -background '#AAAAAA' -geometry 64x64+3+3 -tile 9x1 "$work/top.png"
"$IM_MONTAGE" "${bottom[@]}" -background '#AAAAAA' -geometry 64x64+3+3 -tile 9x1 "$work/bottom.png"
"$IM_MONTAGE" "${small[@]/#/$icons/}" -background '#AAAAAA' -geometry 32x32+4+4 -tile 16x \
  "$work/small.png"
"$IM_CONVERT" -size 640x350 xc:'#AAAAAA' \
  \( "$work/top.png" -flatten \) -gravity north -geometry +0+2 -composite \
  \( "$work/small.png" -flatten \) -gravity north -geometry +0+74 -composite \
  \( "$work/bottom.png" -flatten \) -gravity north -geometry +0+278 -composite \
  -crop 640x350+0+0 +repage +dither -remap "$work/palette.ppm" "$work/sample.ppm"
to_pcx "$work/palette.ppm" "$work/sample.ppm" "$out"
echo "wrote $out"
