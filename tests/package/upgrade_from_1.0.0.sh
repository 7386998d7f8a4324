#!/bin/bash
# An upgrade of the Debian package from 1.0.0, as a school's machine has it: 1.0.0's package
# (tests/common/release-1.0.0.sh, made once per machine from its source archive) installed
# through apt, a teacher's lists written with its bukvolaz-lists, then the new package
# installed over it through apt. The new one must be installed whole, as the version it
# says, with its own lists and page template in place and none of 1.0.0's files left
# unowned; the teacher's lists are left byte for byte, the new tool finds them sound and
# writes them again without --force, as lists it wrote. The new package stays installed,
# for installed_smoke.sh to play.
# Usage: upgrade_from_1.0.0.sh <bukvolaz_<version>_amd64.deb>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
new=$(realpath -e "$1")
earlier=$("$here/../common/release-1.0.0.sh" deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "upgrade_from_1.0.0: $*" >&2
    exit 1
}
install() { apt-get -o DPkg::Lock::Timeout=600 install -y -q "$1" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2 && return 1; }; }

# --- 1.0.0, and a teacher's lists written with it -------------------------------------------
dpkg --purge bukvolaz >/dev/null
install "$earlier" || fail "1.0.0's package does not install"
[ "$(dpkg-query -W -f='${Version}' bukvolaz)" = 1.0.0-1 ] || fail "1.0.0's package installed as $(dpkg-query -W -f='${Version}' bukvolaz)"
# Two words of every length, as the lists need at least two each.
printf '%s\n' кот дом лиса сова книга школа собака ученик учитель тетрадь карандаш черепаха \
    телевизор велосипед библиотека математика холодильник путешествие одноклассник велосипедист \
    >"$work/words.txt"
bukvolaz-lists build "$work/words.txt" "$work/Неделя" >/dev/null || fail "1.0.0's bukvolaz-lists wrote no lists"
printf 'Списки на неделю, для 3 «Б».\n' >"$work/Неделя/заметка.txt"
cp -a "$work/Неделя" "$work/before"
dpkg-deb -c "$earlier" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort >"$work/earlier.files"

# --- The upgrade ---------------------------------------------------------------------------
install "$new" || fail "$(basename "$new") does not install over 1.0.0"
version=$(dpkg-deb -f "$new" Version)
[ "$(dpkg-query -W -f='${Version}' bukvolaz)" = "$version" ] || fail "the upgrade left bukvolaz at $(dpkg-query -W -f='${Version}' bukvolaz)"
dpkg --verify bukvolaz || fail "the upgraded package's files are not as it ships them"
dpkg-deb -x "$new" "$work/new"
for file in 3 4 5 6 7 8 9 10 11 12; do
    cmp -s "$work/new/usr/share/games/bukvolaz/$file.txt" "/usr/share/games/bukvolaz/$file.txt" ||
        fail "the installed $file.txt is not the new package's"
done
[ -f /usr/share/games/bukvolaz/bukvolaz-page-template.html ] || fail "the upgrade put in no page template"
# What 1.0.0 shipped and the new package does not is gone with the upgrade.
dpkg-deb -c "$new" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort >"$work/new.files"
while read -r file; do
    [ ! -e "$file" ] || fail "1.0.0's $file is left after the upgrade, owned by none"
done < <(LC_ALL=C comm -23 "$work/earlier.files" "$work/new.files")
bukvolaz-lists --version | grep -qF " ${version%-*}" || fail "after the upgrade bukvolaz-lists says $(bukvolaz-lists --version)"
echo "upgrade_from_1.0.0: 1.0.0-1 upgraded to $version, every file as the package ships it"

# --- The teacher's lists -------------------------------------------------------------------
diff -r "$work/before" "$work/Неделя" || fail "the upgrade changed the teacher's lists"
bukvolaz-lists check "$work/Неделя" >/dev/null || fail "the new bukvolaz-lists finds faults in 1.0.0's lists"
bukvolaz-lists build "$work/words.txt" "$work/Неделя" >"$work/build.log" 2>&1 ||
    fail "the new bukvolaz-lists does not write again the lists 1.0.0's wrote: $(cat "$work/build.log")"
bukvolaz-lists check "$work/Неделя" >/dev/null || fail "the lists written again fail their check"
cmp -s "$work/before/заметка.txt" "$work/Неделя/заметка.txt" || fail "writing the lists again changed the teacher's note"
echo "upgrade_from_1.0.0: the teacher's lists kept, sound, and written again by the new tool"
echo "upgrade_from_1.0.0: passed"
