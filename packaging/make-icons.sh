#!/bin/sh
# Renders the program's icon (packaging/tirel12.svg) into the PNG sizes the window uses and into
# the .ico that the Windows program and its installer carry. Run it after changing the drawing;
# it needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$here/icons
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w $size -h $size "$here/tirel12.svg" -o "$out/tirel12-$size.png"
done
convert "$out/tirel12-16.png" "$out/tirel12-24.png" "$out/tirel12-32.png" "$out/tirel12-48.png" \
  "$out/tirel12-64.png" "$out/tirel12-128.png" "$out/tirel12-256.png" "$out/tirel12.ico"
# The window needs only these; the others went into the .ico.
rm -f "$out/tirel12-24.png" "$out/tirel12-64.png" "$out/tirel12-128.png"
