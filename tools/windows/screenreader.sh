#!/bin/bash
# The notes a screen reader is given on Windows, under Wine, whose own UI Automation
# raises none: a stand-in UIAutomationCore.dll (uia/uiautomationcore.c) in a Wine
# prefix of this run's own writes down each notification that the game raises
# through Qt, and the name and value of each element that takes the focus.
#  1. Until a client asks the window for its UI Automation root, nothing is raised.
#  2. Once a client has asked, as a screen reader does when it starts, a rigged game
#     played by keyboard raises the notes that Orca speaks on Linux, in order: a hit
#     with the row's pattern, a miss, a finished row told with its press, each draw,
#     and the result with the last press; and a focused cell reads its letter or
#     "пусто", the attempts box its number.
# Usage: screenreader.sh <folder holding bukvolaz.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=$(cd "$1" && pwd)
work=$(mktemp -d)
fail() {
    echo "screenreader: $*" >&2
    exit 1
}
# shellcheck source=playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT

export WINEPREFIX=$work/wine
"$here/wine.sh" wineboot --init
stand_in=$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -shared -o "$stand_in" "$here/uia/uiautomationcore.c" -loleaut32
# It gives all that the game imports or looks up by name from the real one.
exported=$(x86_64-w64-mingw32-objdump -p "$stand_in" | sed -n 's/^\t\[ *[0-9]*\] //p')
for name in $(strings "$release/bukvolaz.exe" | grep -x 'Uia[A-Za-z]*' | sort -u); do
    grep -qx "$name" <<<"$exported" || fail "the stand-in lacks $name, which the game asks for"
done
x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -municode -o "$work/send-getobject.exe" "$here/uia/send-getobject.c"
export WINEDLLOVERRIDES=uiautomationcore=n
export BUKVOLAZ_UIA_LOG="Z:$work/uia.log"
log=$work/uia.log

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
(cd "$play" && exec "$here/wine.sh" "$release/bukvolaz.exe") &
game=$!
window=$(wait_for_window "Букволаз") || fail "no window \"Букволаз\" within 60 s"
sleep 1
keys() { xdotool windowfocus --sync "$window" key --clearmodifiers --delay 400 "$@"; sleep 0.6; }

# --- 1. No client ---------------------------------------------------------------------
# From Edit1 back round the tab order to "Вверх", and the bottom row's word drawn.
keys shift+Tab shift+Tab space
[ ! -s "$log" ] || fail "raised with no client listening: $(cat "$log")"
echo "screenreader: with no client, nothing raised"

# --- 2. A client ---------------------------------------------------------------------
"$here/wine.sh" "$work/send-getobject.exe" "Букволаз" || fail "could not reach the window"
to_a=(Up Left Left Left Left Left Left Left) # from "Вверх" by the rows: Э, then left to А
keys "${to_a[@]}" space  # А: the focus goes on to Б
keys Tab space           # В, a miss: on to Г
# The focused boxes, as in the Orca tier: Б, Edit1, the attempts box, the bottom row's end.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Tab Tab Tab Tab
keys space # Б finishes the row; the focus goes to "Вверх"
for length in $(seq 11 -1 3); do
    keys space "${to_a[@]}" space
done
close_game "Букволаз" "$game"

# The notes Orca hears for the same game, in order.
{
    echo "Буква А есть: А пусто А пусто А пусто А пусто А пусто А пусто."
    echo "Буквы В нет."
    echo "Буква Б есть: А Б А Б А Б А Б А Б А Б. Ряд собран. Дальше Вверх."
    for length in $(seq 11 -1 3); do
        echo "Загадано слово из $length букв."
        [ "$length" -gt 3 ] && next="Ряд собран. Дальше Вверх." || next="Поздравляем! Ваш результат: 625"
        echo "Буква А есть:$(printf ' А%.0s' $(seq "$length")). $next"
    done
} | sed 's/^/notification Other ImportantMostRecent /' >"$work/expected"
grep '^notification ' "$log" | diff "$work/expected" - || fail "the notes differ from the expected above"
echo "screenreader: $(wc -l <"$work/expected") notes raised as expected:"
sed -n 's/^notification /  /p' "$log"
printf 'focus %s\n' "Ряд из 3 букв, клетка 1 | пусто" "Общее число попыток | 2" \
    "Ряд из 12 букв, клетка 12 | пусто" "Ряд из 12 букв, клетка 11 | А" >"$work/expected-focus"
# Each box as it first took the focus.
grep -Fx -f "$work/expected-focus" "$log" | awk '!seen[$0]++' | diff "$work/expected-focus" - ||
    fail "the focused boxes read otherwise: $(grep '^focus' "$log")"
echo "screenreader: focused cells read their letter or \"пусто\", the attempts box its number"
