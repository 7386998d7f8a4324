#!/bin/sh
# Plays the installed game as its menu entry starts it, on a virtual X server: in the
# entry's folder, press «Вверх» and then every letter, and check that the twelve cells
# of the bottom row show letters and that the game opened no second window (an error
# box). The controls are found, and the board read, through what the game tells a
# screen reader: tests/package/play_through_screen_reader.py. Also validates the installed
# menu entry and AppStream file, and the installed lists and page template.
set -eu
cd "$(dirname "$0")/../.."

entry=/usr/share/applications/io.github.bukvolaz.Bukvolaz.desktop
metainfo=/usr/share/metainfo/io.github.bukvolaz.Bukvolaz.metainfo.xml

fail() {
    echo "installed_smoke: $*" >&2
    exit 1
}

if [ "${1:-}" != --on-display ]; then
    tools/install-deps.sh desktop-file-utils appstream gir1.2-atspi-2.0 python3-gi
    desktop-file-validate "$entry"
    # --no-net: the screenshot's address cannot be reached from a build machine.
    appstreamcli validate --pedantic --no-net "$metainfo"
    bukvolaz-lists --help >/dev/null
    # The screen-reader tier's scene: a screen under a window manager, and the
    # accessibility bus, on which the game tells a screen reader its controls.
    exec tests/desktop/desktop.sh tests/screenreader/screenreader.sh "$0" --on-display
fi

teacher_words=$(mktemp)
command=$(sed -n 's/^Exec=//p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
[ "$command" = /usr/games/bukvolaz ] || fail "the menu entry runs '$command'"
[ "$folder" = /usr/share/games/bukvolaz ] || fail "the menu entry starts in '$folder'"
bukvolaz-lists check "$folder" >/dev/null || fail "the installed lists fail their check"
# A teacher's page, from the page template the package puts beside the lists.
printf 'учитель\nтетрадь\n' >"$teacher_words"
bukvolaz-lists page "$teacher_words" "$teacher_words.html" >/dev/null ||
    fail "bukvolaz-lists page writes no page with the installed template"
grep -q '"7.txt":"' "$teacher_words.html" || fail "the teacher's page holds no lists"
rm -f "$teacher_words" "$teacher_words.html"

(cd "$folder" && exec "$command") &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
/usr/bin/python3 tests/package/play_through_screen_reader.py "$game"
kill -0 "$game" 2>/dev/null || fail "the game has ended"
