#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the MIME type pass the
# validators the desktop's own tools use.
#
#   desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
source "$(dirname "$0")/../support/skip.sh"
need_commands "desktop-file-utils appstream libxml2-utils file" desktop-file-validate appstreamcli xmllint file
desktop-file-validate "$source_dir/data/packaging/orvale.desktop"
grep -qx 'Categories=Graphics;2DGraphics;RasterGraphics;' "$source_dir/data/packaging/orvale.desktop"
grep -qx 'MimeType=application/x-tile-set;' "$source_dir/data/packaging/orvale.desktop"
grep -Eq '^Exec=orvale %[fF]$' "$source_dir/data/packaging/orvale.desktop"
appstreamcli validate --no-net "$build_dir"/data/*.metainfo.xml
# The metadata names every program the package installs.
for program in orvale zanstats tilset; do
  grep -q "<binary>$program</binary>" "$build_dir"/data/*.metainfo.xml ||
    { echo "the metadata does not provide $program"; exit 1; }
done
xmllint --noout "$source_dir/data/packaging/orvale-mime.xml"
grep -q 'type="application/x-tile-set"' "$source_dir/data/packaging/orvale-mime.xml"
# An icon at every size of the hicolor theme, each as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  icon="$build_dir/data/icons/${size}x${size}/apps/orvale.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    { echo "no ${size}x${size} icon: $(file "$icon")"; exit 1; }
done
echo "desktop entry, metadata, MIME type and icons are valid"
