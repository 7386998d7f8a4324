#!/bin/sh
# Renders the icon's one source, apps/bukvolaz/icons/bukvolaz.svg, to the PNG sizes that
# desktops ask for, as apps/bukvolaz/icons/<size>x<size>/bukvolaz.png (the hicolor theme's
# layout), and writes the sizes the window carries (apps/bukvolaz/bukvolaz.qrc) again as raw
# RGBA pixels, bukvolaz.rgba, which the program takes as they are. Run it after
# changing the picture and commit what it writes: the build compiles them in and
# needs no SVG renderer or image converter.
set -eu
cd "$(dirname "$0")/../apps/bukvolaz/icons"
for tool in rsvg-convert:librsvg2-bin convert:imagemagick; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "${tool%%:*} is missing; install the Debian package ${tool#*:}" >&2
        exit 1
    fi
done
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" bukvolaz.svg --output "${size}x${size}/bukvolaz.png"
done
for raw in $(sed -n 's|.*>icons/\(.*\)\.rgba<.*|\1|p' ../bukvolaz.qrc); do
    convert "$raw.png" -depth 8 "rgba:$raw.rgba"
done
