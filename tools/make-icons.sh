#!/bin/sh
# Renders the icon's one source, app/icons/bukvolaz.svg, to the PNG sizes that
# desktops ask for, as app/icons/<size>x<size>/bukvolaz.png (the hicolor theme's
# layout). Run it after changing the picture and commit the PNGs with it: the
# build compiles them in and needs no SVG renderer.
set -eu
cd "$(dirname "$0")/../app/icons"
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing; install the Debian package librsvg2-bin" >&2
    exit 1
fi
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" bukvolaz.svg --output "${size}x${size}/bukvolaz.png"
done
