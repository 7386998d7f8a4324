#!/bin/bash
# Takes the installer's screens under Wine, set up as a Russian Windows, for docs/:
# the welcome, the folder to install into, and the last screen.
# Usage: installer-screens.sh <bukvolaz-<version>-setup-x64.exe>
set -euo pipefail
# The Windows tier's own helpers, in tests/windows/, play the installer.
here=$(cd "$(dirname "$0")/../tests/windows" && pwd)
docs=$(cd "$here/../../docs" && pwd)
installer=$(realpath "$1")
work=$(mktemp -d)
fail() {
    echo "installer-screens: $*" >&2
    exit 1
}
# shellcheck source=../tests/windows/playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT
"$here/../../tools/install-deps.sh" imagemagick
"$here/../../tools/russian-locale.sh"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 WINEPREFIX=$work/wine
"$here/wine.sh" wineboot --init
start_screen

"$here/wine.sh" "$installer" &
window=$(wait_for_window "Установка — Букволаз" "Букволаз") || fail "no installer window"
shot() { # <name>: waits for the screen to settle
    sleep 2
    import -window "$window" "$docs/installer-$1.png"
}
next() { xdotool windowfocus --sync "$window" key Return; }
shot 1-welcome
next
shot 2-folder
next
# The files are copied; the last screen comes by itself. The installer ends with the
# Wine session, without starting the game.
sleep 5
shot 3-finish
