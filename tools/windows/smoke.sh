#!/bin/bash
# Plays the Windows build as a player would, under Wine on a virtual X screen:
#  0. bukvolaz.exe carries the game's icon for Explorer, from 16 to 256 pixels, and both
#     programs keep Windows' hardening: address-space layout randomisation, 64-bit wide,
#     and no code run from data;
#  1. in a folder with the bundled lists, the window "Букволаз" comes up;
#  2. "Вверх" and then every letter reveal the whole bottom row, read back from
#     screenshots, while the row above stays empty;
#  3. without 12.txt, "Вверх" brings up the box "Cannot open file 12.txt." captioned
#     "bukvolaz", read back through the clipboard;
# and the game ends with exit code 0 each time.
# Usage: smoke.sh <folder holding bukvolaz.exe and 3.txt ... 12.txt>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=$(cd "$1" && pwd)
work=$(mktemp -d)
fail() {
    echo "smoke: $*" >&2
    exit 1
}
# shellcheck source=playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT

# --- 0. The icon and the hardening ------------------------------------------------------
# Explorer shows a program's first icon group.
wrestool -x --type=group_icon "$release/bukvolaz.exe" >"$work/bukvolaz.ico"
sizes=$(icotool -l "$work/bukvolaz.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | paste -sd ' ')
[ "$sizes" = "16 24 32 48 64 128 256" ] || fail "the program's icon has the sizes: $sizes"
echo "smoke: the program's icon, $sizes px"
for program in bukvolaz.exe bukvolaz-lists.exe; do
    flags=$(x86_64-w64-mingw32-objdump -p "$release/$program" |
        sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p')
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qw "$flag" <<<"$flags" || fail "$program is built without $flag"
    done
done
echo "smoke: both programs with DYNAMIC_BASE, HIGH_ENTROPY_VA and NX_COMPAT"

start_screen
# Starts the game in the given folder; its Wine process id in game.
start_game() {
    (cd "$1" && exec "$here/wine.sh" "$release/bukvolaz.exe") &
    game=$!
}

# --- 1. The window comes up --------------------------------------------------------------
play=$work/play
mkdir "$play"
cp "$release"/[0-9]*.txt "$play/"
start=$(date +%s%N)
start_game "$play"
window=$(wait_for_window "Букволаз") || fail "no window \"Букволаз\" within 60 s"
echo "smoke: window \"Букволаз\" after $((($(date +%s%N) - start) / 1000000)) ms"
find_layout "$window"

# --- 2. "Вверх", then every letter --------------------------------------------------------
play_bottom_row
close_game "$window" "$game"

# --- 3. A missing list ---------------------------------------------------------------------
rm "$play/12.txt"
start_game "$play"
window=$(wait_for_window "Букволаз") || fail "no window \"Букволаз\" without 12.txt"
find_layout "$window"
press_up
box=$(wait_for_window "bukvolaz") || fail "no box captioned \"bukvolaz\" for the missing 12.txt"
# A message box copies its caption and text to the clipboard on Ctrl+C.
xdotool windowfocus --sync "$box" key --clearmodifiers ctrl+c
sleep 0.5
copied=$(xclip -selection clipboard -o | tr -d '\r')
grep -qx "Cannot open file 12.txt." <<<"$copied" ||
    fail "the box says something else than \"Cannot open file 12.txt.\": $copied"
echo "smoke: box \"bukvolaz\": Cannot open file 12.txt."
xdotool windowfocus --sync "$box" key Return
sleep 0.5
close_game "$window" "$game"
echo "smoke: passed"
