#!/bin/bash
# The notes a screen reader is given on Windows, under Wine, whose own UI Automation
# raises none: a stand-in UIAutomationCore.dll (uia/uiautomationcore.c) in a Wine
# prefix of this run's own writes down each notification that the game raises
# through Qt, and the name and value of each element that takes the focus.
#  1. Until a client asks the window for its UI Automation root, nothing is raised: a game
#     played and ended with none has raised nothing.
#  2. Once a client has asked, as a screen reader does when it starts, a rigged game
#     played by keyboard raises the notes that Orca speaks on Linux, in order: the draw, a hit
#     with the row's pattern, a miss, a finished row told with its press, each draw,
#     and the result with the last press; and a focused cell reads its letter or
#     "пусто", the attempts box its number.
# Each key is pressed once the line the one before brings is written down; the notes and
# the boxes' names come from the game's own texts (rigged-notes.exe).
# Usage: screenreader.sh <folder holding bukvolaz.exe> <rigged-notes.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=$(cd "$1" && pwd)
rigged_notes=$2
work=$(mktemp -d)
fail() {
    echo "screenreader: $*" >&2
    exit 1
}
# shellcheck source=playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT

own_wine_prefix
use_uia_stand_in
stand_in=$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll
# It gives all that the game imports or looks up by name from the real one.
exported=$(x86_64-w64-mingw32-objdump -p "$stand_in" | sed -n 's/^\t\[ *[0-9]*\] //p')
for name in $(strings "$release/bukvolaz.exe" | grep -x 'Uia[A-Za-z]*' | sort -u); do
    grep -qx "$name" <<<"$exported" || fail "the stand-in lacks $name, which the game asks for"
done

# The rigged game of the Orca tier: the bottom row's А and Б alternate, every other row
# is А throughout.
play=$work/play
mkdir "$play"
words() { # <row length> <word>
    printf '%s\r\n%s\r\n.\r\n' "$2" "$2" | iconv -f UTF-8 -t CP1251 >"$play/$1.txt"
}
words 12 АБАБАБАБАБАБ
for length in $(seq 3 11); do
    words "$length" "$(printf 'А%.0s' $(seq "$length"))"
done

start_screen
# The notes Orca hears for the same game, in order, and the boxes as they take the focus.
"$here/wine.sh" "$rigged_notes" | tr -d '\r' >"$work/rigged"
grep '^notification ' "$work/rigged" | sed 's/^notification /notification Other ImportantMostRecent /' >"$work/expected"
grep '^focus ' "$work/rigged" >"$work/expected-focus"
[ -s "$work/expected" ] && [ -s "$work/expected-focus" ] || fail "rigged-notes.exe told nothing"
notes=()
mapfile -t notes <"$work/expected"
next_note=0

# Starts the game and gives it the focus.
start_game() {
    (cd "$play" && exec "$here/wine.sh" "$release/bukvolaz.exe") &
    game=$!
    focus_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" within 60 s"
}
# Presses a key, and waits for the line it brings: the next expected note, given "note", or
# else the focus moving on.
key() { # <key> [note]
    local before
    before=$(wc -l <"$uia_log")
    xdotool key --clearmodifiers "$1"
    if [ "${2:-}" = note ]; then
        wait_for_note "^$(sed 's/[].[^$*+?(){}|\\]/\\&/g' <<<"${notes[next_note]}")\$" "$before" >/dev/null ||
            fail "after $1, no note \"${notes[next_note]}\": $(tail -n +$((before + 1)) "$uia_log")"
        next_note=$((next_note + 1))
    else
        wait_for_note '^focus ' "$before" >/dev/null || fail "after $1, the focus did not move"
    fi
}
keys() { # <key>...: each moving the focus
    local each
    for each in "$@"; do key "$each"; done
}

# --- 1. No client ---------------------------------------------------------------------
# From Edit1 back round the tab order to "Вверх", and the bottom row's word drawn; then the
# game closed, which it does once it has handled the keys before. No client ever asked.
start_game
xdotool key --clearmodifiers shift+Tab shift+Tab space
close_game "Букволаз" "$game"
[ ! -s "$uia_log" ] || fail "raised with no client listening: $(cat "$uia_log")"
echo "screenreader: with no client, nothing raised"

# --- 2. A client ---------------------------------------------------------------------
# The game again, asked at once, as a screen reader running already asks: the same keys.
start_game
ask_for_uia "Букволаз"
keys shift+Tab shift+Tab
key space note
to_a=(Up Left Left Left Left Left Left Left) # from "Вверх" by the rows: Э, then left to А
keys "${to_a[@]}"
key space note # А: the focus goes on to Б
keys Tab
key space note # В, a miss: on to Г
# The focused boxes, as in the Orca tier: Б, Edit1, the attempts box, the bottom row's end.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Tab Tab Tab Tab
key space note # Б finishes the row; the focus goes to "Вверх"
for length in $(seq 11 -1 3); do
    key space note
    keys "${to_a[@]}"
    key space note
done
close_game "Букволаз" "$game"

grep '^notification ' "$uia_log" | diff "$work/expected" - || fail "the notes differ from the expected above"
echo "screenreader: $(wc -l <"$work/expected") notes raised as expected:"
sed -n 's/^notification /  /p' "$uia_log"
# Each box as it first took the focus.
grep -Fx -f "$work/expected-focus" "$uia_log" | awk '!seen[$0]++' | diff "$work/expected-focus" - ||
    fail "the focused boxes read otherwise: $(grep '^focus' "$uia_log")"
echo "screenreader: focused cells read their letter or \"пусто\", the attempts box its number"
