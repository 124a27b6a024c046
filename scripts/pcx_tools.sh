# Shared by the scripts that make PCX pictures: the editor's palette as a
# PPM and the ImageMagick programs of Debian's imagemagick package.
# Source it; it defines functions and two variables.

# Debian names ImageMagick 6's programs with a version suffix; the plain
# names are alternatives pointing at them.
IM_CONVERT=$(command -v convert-im6.q16 || command -v convert)
IM_MONTAGE=$(command -v montage-im6.q16 || command -v montage)

# The editor's palette: EGA register values for colour indices 0..15, each
# rgbRGB (bits 0..2 blue, green, red at 2/3; bits 3..5 at 1/3). Written as
# a 16x1 PPM in index order, for ImageMagick's -remap and ppmtopcx's
# -palette (which keeps the order of the file's pixels).
write_editor_palette() {
  local out=$1 value r g b
  {
    echo "P3 16 1 255"
    for value in 0 1 16 3 4 5 20 7 56 57 2 27 36 45 54 63; do
      b=$(( (value & 1 ? 170 : 0) + (value & 8 ? 85 : 0) ))
      g=$(( (value & 2 ? 170 : 0) + (value & 16 ? 85 : 0) ))
      r=$(( (value & 4 ? 170 : 0) + (value & 32 ? 85 : 0) ))
      echo "$r $g $b"
    done
  } > "$out"
}

# to_pcx PALETTE INPUT_PPM OUTPUT_PCX: a 16-colour, 1 bit, 4 plane PCX with
# the palette's index order.
to_pcx() {
  ppmtopcx -quiet -palette="$1" -planes=4 "$2" > "$3"
}
