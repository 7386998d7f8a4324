#!/bin/bash
# Plays the Windows build as a player would, under Wine on a virtual X screen:
#  0. bukvolaz.exe carries the game's icon for Explorer, from 16 to 256 pixels, and both
#     programs keep Windows' hardening: address-space layout randomisation, 64-bit wide,
#     and no code run from data;
#  1. in a folder with the bundled lists, the window "Букволаз" comes up;
#  2. "Вверх" and then every letter, pressed by mouse where the game's own layout puts
#     them, reveal the whole bottom row, as UI Automation is told, while the row above stays
#     empty;
#  3. without 12.txt, "Вверх" brings up the box "Cannot open file 12.txt." captioned
#     "bukvolaz", read back through the clipboard;
#  4. on a 1920 × 1080 screen at 144 dpi (150 %), the window's title bar and its whole
#     client area lie inside the work area, as Windows itself tells them, and "Вверх" and a
#     letter are played by keyboard, the attempts box then reading 1;
# and the game ends with exit code 0 each time, closed as its close box closes it.
# Usage: smoke.sh <folder holding bukvolaz.exe and 3.txt ... 12.txt> <layout.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=$(cd "$1" && pwd)
layout=$2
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

own_wine_prefix
use_uia_stand_in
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
wait_for_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" within 60 s"
echo "smoke: window \"Букволаз\" after $((($(date +%s%N) - start) / 1000000)) ms"
ask_for_uia "Букволаз"
find_layout "Букволаз"

# --- 2. "Вверх", then every letter --------------------------------------------------------
play_bottom_row
close_game "Букволаз" "$game"

# --- 3. A missing list ---------------------------------------------------------------------
rm "$play/12.txt"
start_game "$play"
wait_for_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" without 12.txt"
press Start
# A message box copies its caption and text to the clipboard on Ctrl+C.
copied=$("$here/xwindow.py" copy "bukvolaz" | tr -d '\r') ||
    fail "no box captioned \"bukvolaz\" for the missing 12.txt"
grep -qx "Cannot open file 12.txt." <<<"$copied" ||
    fail "the box says something else than \"Cannot open file 12.txt.\": $copied"
echo "smoke: box \"bukvolaz\": Cannot open file 12.txt."
close_game "bukvolaz"
close_game "Букволаз" "$game"

# --- 4. A screen at 150 % --------------------------------------------------------------------
# Windows' own scale, as winecfg sets it.
cp "$release"/[0-9]*.txt "$play/"
start_screen 1920x1080
"$here/wine.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
: >"$uia_log"
start_game "$play"
focus_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" at 150 %"
place=$("$here/wine.sh" "$work/window-place.exe" "Букволаз" | tr -d '\r')
# Qt takes the frame for a Windows 10 one, whose side and bottom borders are invisible and
# may lie off the work area; Wine draws them, a few pixels wide. The title bar and the
# client area, all that shows on Windows, must lie inside.
read -r _ left top _ _ <<<"$(grep '^window' <<<"$place")"
read -r _ client_left client_top client_right client_bottom <<<"$(grep '^client' <<<"$place")"
read -r _ work_left work_top work_right work_bottom <<<"$(grep '^work' <<<"$place")"
[ "$top" -ge "$work_top" ] && [ "$client_left" -ge "$work_left" ] &&
    [ "$client_right" -le "$work_right" ] && [ "$client_bottom" -le "$work_bottom" ] ||
    fail "at 150 % the window (top $top, client ($client_left,$client_top)-($client_right,$client_bottom)) leaves the work area ($work_left,$work_top)-($work_right,$work_bottom)"
echo "smoke: at 150 % the window's top at $top and its client area ($client_left,$client_top)-($client_right,$client_bottom) lie in the work area ($work_left,$work_top)-($work_right,$work_bottom)"
# From the first cell, back to "Вверх"; then on to the attempts box, the first cell and «А».
ask_for_uia "Букволаз"
xdotool key --clearmodifiers shift+Tab shift+Tab space Tab Tab Tab space
wait_for_note '^value Общее число попыток \| 1$' >/dev/null ||
    fail "at 150 %, after \"Вверх\" and «А» the attempts box reads $(grep '^value Общее число попыток' "$uia_log" || echo nothing)"
echo "smoke: at 150 %, \"Вверх\" and «А» played: 1 attempt"
close_game "Букволаз" "$game"
echo "smoke: passed"
