#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the MIME type pass the
# validators the desktop's own tools use.
#
#   desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
desktop-file-validate "$source_dir/data/packaging/orvale.desktop"
grep -qx 'Categories=Graphics;2DGraphics;RasterGraphics;' "$source_dir/data/packaging/orvale.desktop"
grep -qx 'MimeType=application/x-tile-set;' "$source_dir/data/packaging/orvale.desktop"
grep -Eq '^Exec=orvale %[fF]$' "$source_dir/data/packaging/orvale.desktop"
appstreamcli validate --no-net "$build_dir"/data/*.metainfo.xml
xmllint --noout "$source_dir/data/packaging/orvale-mime.xml"
grep -q 'type="application/x-tile-set"' "$source_dir/data/packaging/orvale-mime.xml"
echo "desktop entry, metadata and MIME type are valid"
