#!/bin/sh
# Plays the installed game as its menu entry starts it, on a virtual X server: in the
# entry's folder, press «Вверх» and then every letter, and check that the twelve cells
# of the bottom row show letters and that the game opened no second window (an error
# box). Also validates the installed menu entry and AppStream file.
set -eu
cd "$(dirname "$0")/.."

entry=/usr/share/applications/io.github.bukvolaz.Bukvolaz.desktop
metainfo=/usr/share/metainfo/io.github.bukvolaz.Bukvolaz.metainfo.xml

fail() {
    echo "installed_smoke: $*" >&2
    exit 1
}

if [ "${1:-}" != --on-display ]; then
    tools/install-deps.sh xvfb xauth xdotool imagemagick desktop-file-utils appstream
    desktop-file-validate "$entry"
    # --no-net: the screenshot's address cannot be reached from a build machine.
    appstreamcli validate --pedantic --no-net "$metainfo"
    bukvolaz-lists --help >/dev/null
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" --on-display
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

shots=$(mktemp -d)
(cd "$folder" && exec "$command") &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$shots"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Букволаз$' | head -n 1)
[ -n "$window" ] || fail "no game window within 30 s"

# The designed layout, in pixels on the client area, which starts below the menu bar.
menu_bar=18
click() { # x y: a point on the client area
    xdotool mousemove --sync --window "$window" "$1" "$(($2 + menu_bar))" click 1
}

# The number of dark pixels in the middle of each cell of the bottom row, one number a
# line: the row's 12 cells are 41×40 at 48 px steps from (24, 392).
bottom_row_ink() {
    import -window "$window" "$shots/shot.png"
    convert "$shots/shot.png" -crop "576x40+24+$((392 + menu_bar))" +repage -crop 48x40 +repage \
        -crop 21x20+10+10 +repage -colorspace Gray -threshold 50% \
        -format '%[fx:round(w*h*(1-mean))]\n' info:
}
windows_shown() {
    xdotool search --onlyvisible --pid "$game" | wc -l
}

[ "$(bottom_row_ink | tr -d '\n')" = 000000000000 ] || fail "the bottom row is not empty at start"

click 612 600 # «Вверх»
# The letter keys, row by row: count, left, top (49×49 at 56 px steps).
for row in "12 24 464" "11 32 520" "9 48 576"; do
    # shellcheck disable=SC2086 # three numbers
    set -- $row
    key=0
    while [ "$key" -lt "$1" ]; do
        click $(($2 + 24 + 56 * key)) $(($3 + 24))
        key=$((key + 1))
    done
done

# Every letter has been pressed, so the whole word is open: wait for the screen to show
# it, or for an error box.
tries=0
until bottom_row_ink | awk '$1 < 20 { empty = 1 } END { exit empty || NR != 12 }'; do
    [ "$(windows_shown)" -eq 1 ] || fail "the game shows an error box"
    tries=$((tries + 1))
    [ "$tries" -lt 25 ] || fail "the bottom row shows no word: ink per cell $(bottom_row_ink | tr '\n' ' ')"
    sleep 0.2
done

kill -0 "$game" 2>/dev/null || fail "the game has ended"
[ "$(windows_shown)" -eq 1 ] || fail "the game shows an error box"
echo "installed_smoke: the installed game drew a word and opened all its letters"
