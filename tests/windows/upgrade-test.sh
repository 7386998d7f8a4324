#!/bin/bash
# Tests an upgrade from 1.0.0 under Wine, as a school's Windows machine has it, in a Wine
# prefix of its own set up as a Russian Windows:
#  1. 1.0.0's installer installs silently, and its bukvolaz-lists writes a teacher's lists
#     into a folder in Documents, beside a note of the teacher's own; the player edits one
#     of the installed lists;
#  2. this installer, run over it silently, registers the new version in the same uninstall
#     entry, puts in the new programs and files, keeps the edited list and replaces one as
#     1.0.0 left it;
#  3. the teacher's folder in Documents is as it was, file by file, and the new list tool
#     finds its lists sound; the game started from the Start menu plays;
#  4. the uninstaller leaves the program's folder gone and the teacher's as it was.
# Usage: upgrade-test.sh <bukvolaz-<version>-setup-x64.exe> <layout.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1")
layout=$2
version=$(basename "$installer" | sed -n 's/^bukvolaz-\(.*\)-setup-x64\.exe$/\1/p')
work=$(mktemp -d)
fail() {
    echo "upgrade-test: $*" >&2
    exit 1
}
# shellcheck source=playing.sh
. "$here/playing.sh"
trap 'end_screen; rm -rf "$work"' EXIT
# 1.0.0's installer, where this machine has made it once: making it takes half an hour,
# for 1.0.0's own static Qt, so the tier does not make it and is skipped without it.
earlier=$("$here/../common/release-1.0.0.sh" installer --if-made) || exit

"$here/../../tools/russian-locale.sh"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# A home of the test's own: Wine's Documents is a link to the home, where Wine's menu
# builder writes too, so the teacher's folder in it is what is checked.
export HOME=$work/home
mkdir "$HOME"
own_wine_prefix
use_uia_stand_in
# shellcheck source=installed.sh
. "$here/installed.sh"

# --- 1. 1.0.0, and a teacher's lists made with it ---------------------------------------------
install_silently "$earlier"
values=$(registered) || fail "1.0.0's installer made no uninstall entry $key"
grep -qxF "DisplayVersion=1.0.0" <<<"$values" || fail "1.0.0's installer registered: $values"
# Two words of every length, as the lists need at least two each.
teacher=$(unix_path "$user_dir\\Documents\\Неделя")
printf '%s\n' кот дом лиса сова книга школа собака ученик учитель тетрадь карандаш черепаха \
    телевизор велосипед библиотека математика холодильник путешествие одноклассник велосипедист \
    >"$(unix_path "$user_dir")/Неделя.txt"
"$here/wine.sh" "$installed/bukvolaz-lists.exe" build "$user_dir\\Неделя.txt" "$user_dir\\Documents\\Неделя" ||
    fail "1.0.0's bukvolaz-lists wrote no lists into Documents\\Неделя"
for length in 3 4 5 6 7 8 9 10 11 12; do
    [ -f "$teacher/$length.txt" ] || fail "1.0.0's bukvolaz-lists wrote no $length.txt"
done
printf 'Списки на неделю, для 3 «Б».\r\n' >"$teacher/заметка.txt"
# The teacher's folder as 1.0.0 left it: every file's name, size, time and bytes.
listing() { (cd "$teacher" && find . -printf '%P %y %s %T@\n' | LC_ALL=C sort); }
listing >"$work/teacher.before"
cp -a "$teacher" "$work/teacher"
printf 'КОТ\r\nДОМ\r\nДОМ\r\n.\r\n' | iconv -f UTF-8 -t CP1251 >"$installed/3.txt"
cp "$installed/3.txt" "$work/edited.txt"
shipped_time=$(stat -c %Y "$installed/4.txt")
echo "upgrade-test: 1.0.0 installed, a teacher's lists in Documents\\Неделя, 3.txt edited"

# --- 2. The upgrade ------------------------------------------------------------------------
install_silently "$installer"
values=$(registered) || fail "the upgrade left no uninstall entry $key"
grep -qxF "DisplayVersion=$version" <<<"$values" || fail "after the upgrade the entry says: $values"
for file in bukvolaz.exe bukvolaz-lists.exe bukvolaz-page-template.html ПРОЧТИ.txt uninstall.exe; do
    [ -f "$installed/$file" ] || fail "no $file in $folder after the upgrade"
done
tool_version=$("$here/wine.sh" "$installed/bukvolaz-lists.exe" --version | tr -d '\r')
[[ $tool_version == *" $version" ]] || fail "after the upgrade bukvolaz-lists says '$tool_version'"
cmp -s "$installed/3.txt" "$work/edited.txt" || fail "the upgrade replaced the edited 3.txt"
[ "$(stat -c %Y "$installed/4.txt")" != "$shipped_time" ] || fail "the upgrade kept 1.0.0's 4.txt"
cmp -s "$installed/4.txt" "$here/../../data/4.txt" || fail "4.txt after the upgrade is not this release's"
echo "upgrade-test: upgraded to $version in the same entry, the edited 3.txt kept, 4.txt replaced"

# --- 3. The teacher's lists, and the game ---------------------------------------------------
listing | diff "$work/teacher.before" - || fail "the upgrade changed Documents\\Неделя"
diff -r "$work/teacher" "$teacher" || fail "the upgrade changed what Documents\\Неделя holds"
"$here/wine.sh" "$installed/bukvolaz-lists.exe" check "$user_dir\\Documents\\Неделя" >/dev/null ||
    fail "the new bukvolaz-lists finds faults in 1.0.0's lists in Documents\\Неделя"
start_screen
"$here/wine.sh" start /wait "$shortcut" &
game=$!
wait_for_window "Букволаз" >/dev/null || fail "no window \"Букволаз\" from the shortcut after the upgrade"
ask_for_uia "Букволаз"
find_layout "Букволаз"
play_bottom_row
close_game "Букволаз" "$game"
echo "upgrade-test: Documents\\Неделя as 1.0.0 left it, its lists sound, the game played"

# --- 4. The uninstall ----------------------------------------------------------------------
"$here/wine.sh" "$installed/uninstall.exe" /S
"$here/wine.sh" wineserver --wait
[ ! -e "$installed" ] || fail "the uninstall left $folder: $(ls -A "$installed")"
listing | diff "$work/teacher.before" - || fail "the uninstall changed Documents\\Неделя"
echo "upgrade-test: the uninstall took the program and left Documents\\Неделя"
echo "upgrade-test: passed"
