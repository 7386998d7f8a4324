#!/bin/bash
# Tests the Windows installer under Wine, in a Wine prefix of its own set up as a Russian
# Windows, as a player uses it:
#  1. it installs silently, for the user alone, into %LOCALAPPDATA%\Programs\Букволаз, and
#     registers its uninstaller with the game's name, version, publisher, icon and size;
#  2. the Start-menu shortcut starts bukvolaz.exe in that folder, and the game started from
#     it plays: "Вверх" and every letter, pressed where the game's own layout puts them, open
#     the bottom row;
#     the second, «Букволаз — свои слова», opens the list tool's window; a file given to the
#     tool opens the window with its words, and «Сохранить и играть» writes the lists into a
#     new folder in Documents, puts a shortcut to it on the desktop and starts the game there;
#  3. a second install over the first keeps a word list the player has edited, replaces one
#     as the installer left it, and puts back what the installer owns;
#  4. the uninstaller leaves neither the folder, the shortcut nor the registry key behind.
# Usage: installer-test.sh <bukvolaz-<version>-setup-x64.exe> <layout.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1")
layout=$2
version=$(basename "$installer" | sed -n 's/^bukvolaz-\(.*\)-setup-x64\.exe$/\1/p')
work=$(mktemp -d)
fail() {
    echo "installer-test: $*" >&2
    exit 1
}
# shellcheck source=playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT

# Wine's ANSI code page follows the locale: a Russian one keeps the folder's Russian name
# whole where Windows programs still keep paths in it, as shortcuts do.
"$here/../../tools/russian-locale.sh"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
own_wine_prefix
use_uia_stand_in
# Reads a shortcut as Windows does, through the shell's own interface.
x86_64-w64-mingw32-gcc-posix -O2 -o "$work/shortcut.exe" "$here/shortcut.c" -lole32 -luuid -lshell32

# shellcheck source=installed.sh
. "$here/installed.sh"

# --- 1. A silent install ------------------------------------------------------------------
install_silently "$installer"
for file in bukvolaz.exe bukvolaz-lists.exe ПРОЧТИ.txt licenses/LICENSE.txt uninstall.exe \
    3.txt 4.txt 5.txt 6.txt 7.txt 8.txt 9.txt 10.txt 11.txt 12.txt; do
    [ -f "$installed/$file" ] || fail "no $file in $folder"
done
values=$(registered) || fail "no uninstall entry $key"
for expected in "DisplayName=Букволаз" "DisplayVersion=$version" \
    "Publisher=The Bukvolaz developers" "DisplayIcon=$folder\\bukvolaz.exe,0" \
    "UninstallString=\"$folder\\uninstall.exe\"" "InstallLocation=$folder"; do
    grep -qxF "$expected" <<<"$values" || fail "the uninstall entry lacks $expected: $values"
done
size=$(sed -n 's/^EstimatedSize=dword://p' <<<"$values")
[ $((16#${size:-0})) -gt 10000 ] || fail "the uninstall entry gives the size ${size:-none}"
echo "installer-test: installed into $folder, registered as Букволаз $version, $((16#$size)) KiB"

# --- 2. The shortcut, and the game started from it ------------------------------------------
read -r -d '' target working_folder < <("$here/wine.sh" "$work/shortcut.exe" "$shortcut" | tr -d '\r'; printf '\0') || true
[ "$target" = "$folder\\bukvolaz.exe" ] || fail "the shortcut starts '$target'"
[ "$working_folder" = "$folder" ] || fail "the shortcut starts the game in '$working_folder'"
echo "installer-test: the shortcut starts $target in $working_folder"
start_screen
"$here/wine.sh" start /wait "$shortcut" &
game=$!
wait_for_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" from the shortcut"
ask_for_uia "Букволаз"
find_layout "Букволаз"
play_bottom_row
close_game "Букволаз" "$game"

# --- 2b. The list tool's window ------------------------------------------------------------
read -r -d '' target working_folder < <("$here/wine.sh" "$work/shortcut.exe" "$lists_shortcut" | tr -d '\r'; printf '\0') || true
[ "$target" = "$folder\\bukvolaz-lists.exe" ] || fail "the list tool's shortcut starts '$target'"
"$here/wine.sh" start /wait "$lists_shortcut" &
tool=$!
wait_for_window "Букволаз — свои слова" >/dev/null || fail "no window «Букволаз — свои слова» from the Start menu"
close_game "Букволаз — свои слова" "$tool"
echo "installer-test: the Start menu opens «Букволаз — свои слова»"

# A teacher's six words, as Notepad saves them as «Юникод»: UTF-16 LE with its mark.
words=$(unix_path "$user_dir")/Неделя.txt
printf 'кошка\r\nсобака\r\nшкола\r\nучитель\r\nтетрадь\r\nкарандаш\r\n' |
    iconv -f UTF-8 -t UTF-16 >"$words"
"$here/wine.sh" "$installed/bukvolaz-lists.exe" "$user_dir\\Неделя.txt" &
tool=$!
focus_window "Букволаз — свои слова" >/dev/null || fail "no window for a file given to the tool"
# «Сохранить и играть», four Tabs back from the box of words (past the status line,
# «Сохранить для Moodle…» and «Сохранить страницу…»), which has the focus once the tool waits
# for input: its access key is a Cyrillic letter, which the virtual screen's Latin keyboard
# has not. Each Tab is pressed once the focus has moved.
ask_for_uia "Букволаз — свои слова"
for tab in 1 2 3 4; do
    before=$(wc -l <"$uia_log")
    xdotool key --clearmodifiers shift+Tab
    wait_for_note '^focus ' "$before" >/dev/null || fail "Shift+Tab $tab moved no focus in the tool"
done
xdotool key --clearmodifiers space
wait_for_window "Букволаз" >/dev/null || fail "«Сохранить и играть» started no game"
lists=$(unix_path "$user_dir\\Documents\\Неделя")
for length in 3 4 5 6 7 8 9 10 11 12; do
    [ -f "$lists/$length.txt" ] || fail "no $length.txt in Documents\\Неделя"
done
iconv -f CP1251 -t UTF-8 "$lists/8.txt" | tr -d '\r' | grep -qx КАРАНДАШ || fail "8.txt holds no КАРАНДАШ"
read -r -d '' target working_folder < <("$here/wine.sh" "$work/shortcut.exe" "$user_dir\\Desktop\\Букволаз — Неделя.lnk" | tr -d '\r'; printf '\0') || true
[ "$target" = "$folder\\bukvolaz.exe" ] || fail "the desktop shortcut starts '$target'"
[ "$working_folder" = "$user_dir\\Documents\\Неделя" ] || fail "the desktop shortcut starts the game in '$working_folder'"
close_game "Букволаз"
close_game "Букволаз — свои слова" "$tool"
echo "installer-test: a file given to the tool became lists in Documents\\Неделя, a desktop shortcut and a game"

# --- 3. An upgrade keeps an edited list ---------------------------------------------------
printf 'КОТ\r\nДОМ\r\nДОМ\r\n.\r\n' | iconv -f UTF-8 -t CP1251 >"$installed/3.txt"
cp "$installed/3.txt" "$work/edited.txt"
# A list as the installer left it, but with other words, as an older release's would be:
# the same size and time, each letter shifted by one.
cp -p "$installed/4.txt" "$work/shipped.txt"
LC_ALL=C tr '\300-\336' '\301-\337' <"$work/shipped.txt" >"$installed/4.txt"
touch -r "$work/shipped.txt" "$installed/4.txt"
rm "$installed/bukvolaz-lists.exe"
install_silently "$installer"
cmp -s "$installed/3.txt" "$work/edited.txt" || fail "the upgrade replaced the edited 3.txt"
cmp -s "$installed/4.txt" "$work/shipped.txt" || fail "the upgrade kept the older 4.txt"
[ -f "$installed/bukvolaz-lists.exe" ] || fail "the upgrade did not put bukvolaz-lists.exe back"
echo "installer-test: an upgrade kept the edited 3.txt and replaced 4.txt as it was left"

# --- 4. The uninstall ----------------------------------------------------------------------
"$here/wine.sh" "$installed/uninstall.exe" /S
"$here/wine.sh" wineserver --wait
[ ! -e "$installed" ] || fail "the uninstall left $folder: $(ls -A "$installed")"
[ ! -e "$(unix_path "$shortcut")" ] || fail "the uninstall left the shortcut"
[ ! -e "$(unix_path "$lists_shortcut")" ] || fail "the uninstall left the list tool's shortcut"
! registered >/dev/null || fail "the uninstall left the key $key"
echo "installer-test: the uninstall left nothing behind"
echo "installer-test: passed"
