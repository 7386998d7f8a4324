# shellcheck shell=bash
# Plays the Windows build as a player would, under Wine on a virtual X screen: sourced by
# smoke.sh, screenreader.sh and installer-test.sh, which set $here (this folder), $work and a
# fail function, and remove $work at exit after end_screen.
# Everything is waited for by the event it causes, never by looking again and again: windows
# by the X events of their mapping and closing (xwindow.py), and what the game shows by the
# lines the UI Automation stand-in writes down as the game tells it (uia/), not by its pixels.
# Where to press comes from the game's own layout (layout.exe), not from a copy of it.

# A command that fails where no message says why names itself and its line.
set -E
trap 'echo "${0##*/}: line $LINENO: $BASH_COMMAND failed" >&2' ERR

if ! command -v wine >/dev/null; then
    echo "Wine is not installed: the Windows tier cannot run here"
    exit 77
fi
# shellcheck source=../common/xserver.sh
. "$here/../common/xserver.sh"

# Wine's session ends before the screen it shows on.
end_wine_session() {
    "$here/wine.sh" wineserver --kill 2>/dev/null || true # fails when none is running
    "$here/wine.sh" wineserver --wait
}

# A screen of its own for the game, on Windows' own platform whatever the caller's Qt uses,
# in a Wine session of its own: a session left from runs without an X screen, such as the
# test suite's, would keep the game's windows off this one. The screen is 1280 × 1024
# unless told: it holds the window whole.
start_screen() { # [<width>x<height>]
    unset QT_QPA_PLATFORM
    end_screen
    start_x_server "$work" "${1:-1280x1024}"
}
end_screen() {
    end_wine_session
    stop_x_server
}

# A Wine prefix of the test's own, made at once. Where /run/user/<uid> exists, Wine names a
# prefix's server after the folder's device and inode, and the file system gives an inode out
# again once an earlier test's prefix is removed: a server still running under that name would
# answer for this prefix, and wineboot fails at once. So the folder is made first, and a
# server under its name ended. Where wineboot fails all the same, Wine's errors say why.
own_wine_prefix() {
    export WINEPREFIX=$work/wine
    mkdir "$WINEPREFIX"
    end_wine_session
    local status=0
    WINEDEBUG=err+all "$here/wine.sh" wineboot --init >"$work/wineboot.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { cat "$work/wineboot.log" >&2; fail "wineboot made no Wine prefix (exit $status)"; }
}

# The stand-in for UIAutomationCore.dll in the current prefix: programs started from now on
# write down what they tell a screen reader to $uia_log, once a client has asked
# (ask_for_uia). Built with the helper that asks.
uia_log=$work/uia.log
use_uia_stand_in() {
    local system32=$WINEPREFIX/drive_c/windows/system32
    x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -shared -o "$system32/uiautomationcore.dll" \
        "$here/uia/uiautomationcore.c" -loleaut32
    x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -municode -o "$work/send-getobject.exe" \
        "$here/uia/send-getobject.c"
    export WINEDLLOVERRIDES=uiautomationcore=n
    export BUKVOLAZ_UIA_LOG="Z:$uia_log"
    : >"$uia_log"
}
# Asks the window for its UI Automation root, as a screen reader does when it starts.
ask_for_uia() { # <window title>
    "$here/wine.sh" "$work/send-getobject.exe" "$1" || fail "could not reach the window \"$1\""
}
# Waits until the log holds a line that matches the extended regular expression, after the
# first lines if told how many, reading the lines as they are written (tail follows the file
# by inotify); then prints that line.
wait_for_note() { # <pattern> [<lines to pass over>]
    local found=0 lines
    coproc follow { exec timeout 60 tail -n +$((${2:-0} + 1)) -F "$uia_log" 2>/dev/null; }
    lines=${follow[0]}
    grep -m1 -E -- "$1" <&"$lines" || found=$?
    kill "$follow_PID" 2>/dev/null || true
    wait "$follow_PID" 2>/dev/null || true
    # So that no program started later holds it; the braces keep the quiet stderr to this
    # one command, where on exec itself it would stay for the rest of the script.
    { exec {lines}<&-; } 2>/dev/null || true
    return "$found"
}

# Waits for a window of exactly this name, or of any of the names, and prints its id.
wait_for_window() { "$here/xwindow.py" wait "$@"; } # <name>...
# Gives the focus to the window of this name, waiting for it if need be; prints its id.
focus_window() { "$here/xwindow.py" focus "$1"; } # <name>

# Ends the game by closing its window, as its close box does. Given the process, the game's
# or what started it, waits for it and checks that it exits with code 0.
close_game() { # <window name> [<process id>]
    "$here/xwindow.py" close "$1" >/dev/null || fail "the window \"$1\" does not close"
    [ -n "${2:-}" ] || return 0
    local code=0
    wait "$2" || code=$?
    [ "$code" -eq 0 ] || fail "the game exited with code $code"
}

# Where the game's controls stand, from its own layout: layout_x[<name>] and layout_y[<name>]
# from the client area's corner (layout.exe), and the client area's corner on the screen as
# Windows tells it (window-place.exe), in client_x and client_y. $layout names layout.exe.
declare -A layout_x layout_y
find_layout() { # <window title>
    local name x y
    while read -r name x y; do
        layout_x[$name]=$x layout_y[$name]=$y
    done < <("$here/wine.sh" "$layout" | tr -d '\r')
    [ -n "${layout_x[Start]:-}" ] || fail "layout.exe gave no layout"
    [ -f "$work/window-place.exe" ] ||
        x86_64-w64-mingw32-gcc-posix -O2 -o "$work/window-place.exe" "$here/window-place.c" -lshell32
    read -r _ client_x client_y _ _ < <("$here/wine.sh" "$work/window-place.exe" "$1" | tr -d '\r' | grep '^client') ||
        fail "Windows knows no window \"$1\""
}
press() { # <control's name>
    xdotool mousemove --sync $((client_x + layout_x[$1])) $((client_y + layout_y[$1])) click 1
}

# "Вверх", then every letter, pressed by mouse: the whole bottom row opens, as UI Automation
# is told of each cell's value, while the row above stays empty. Needs the stand-in, a client
# that has asked and find_layout first.
play_bottom_row() {
    local key position
    press Start
    wait_for_note '^notification .* Загадано слово из 12 букв\.$' >/dev/null ||
        fail "\"Вверх\" drew no word for the bottom row"
    ! grep -q '^value Ряд из 12 букв' "$uia_log" || fail "the bottom row showed letters before the draw"
    for ((key = 1; key <= 32; key++)); do
        press "Button$key"
    done
    wait_for_note 'Ряд собран\. Дальше Вверх\.' >/dev/null ||
        fail "every letter pressed, and the bottom row is not told finished"
    for position in $(seq 12); do
        grep -qE "^value Ряд из 12 букв, клетка $position \| .+$" "$uia_log" ||
            fail "cell $position of the bottom row shows no letter after every letter was pressed"
    done
    ! grep -q '^value Ряд из 11 букв' "$uia_log" ||
        fail "the 11-letter row shows something before its turn: $(grep '^value Ряд из 11 букв' "$uia_log")"
    echo "\"Вверх\" and 32 letters revealed all 12 cells of the bottom row"
}
