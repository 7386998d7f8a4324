#!/bin/bash
# Tests the Windows build of packaging/windows/build.sh under Wine: the whole test suite on
# Qt's offscreen platform, then the Windows tier (ctest -L windows): the release folder
# played on a virtual X screen, by mouse and by keyboard with what a screen reader is given
# written down, then the installer installed, played, upgraded and uninstalled.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Wine's own fonts hold "MS Sans Serif", the font the window is designed in.
tools/install-deps.sh xvfb xdotool python3-xlib icoutils fonts-wine locales

# The Wine prefix is made once, before the tests start in parallel.
tests/windows/wine.sh wineboot --init
# Qt's offscreen platform on Windows reads fonts from one folder, not the system's: there
# it finds the same fonts as the tests on Linux.
fonts=build/windows/fonts
rm -rf "$fonts" && mkdir -p "$fonts"
ln -s /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf "$fonts/"
QT_QPA_FONTDIR="Z:$(pwd)/$fonts" ctest --test-dir build/windows/game --output-on-failure \
    -j "$(nproc)" -LE windows
ctest --test-dir build/windows/game --output-on-failure -L windows
