# shellcheck shell=bash
# Plays the Windows build as a player would, under Wine on a virtual X screen: sourced by
# smoke.sh and installer-test.sh, which set $here (this folder) and a fail function, and
# remove $work at exit after end_screen.

# Wine's session ends before the screen it shows on.
end_wine_session() {
    "$here/wine.sh" wineserver --kill 2>/dev/null || true # fails when none is running
    "$here/wine.sh" wineserver --wait
}

# A screen of its own for the game, on Windows' own platform whatever the caller's Qt uses,
# in a Wine session of its own: a session left from runs without an X screen, such as the
# test suite's, would keep the game's windows off this one. The window is 755 × 814 at
# (192, 117): the screen, 1280 × 1024 unless told, holds it whole.
xvfb=""
start_screen() { # [<width>x<height>]
    unset QT_QPA_PLATFORM
    end_screen
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
}
end_screen() {
    end_wine_session
    [ -z "$xvfb" ] || kill "$xvfb"
    xvfb=""
}

# The first visible window of exactly this name, if there is one.
visible_window() { # <name>
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true # none: no id
}

# Waits up to 60 s for a visible window of exactly this name that stays, and prints its id:
# Wine may show a window and replace it at once, and X gives the next program the ids of
# one that has ended, so an id is taken only when it is still there a while later.
window_stays_ms=500
wait_for_window() { # <name>
    local id
    for _ in $(seq 600); do
        id=$(visible_window "$1")
        if [ -z "$id" ]; then
            sleep 0.1
            continue
        fi
        sleep "$(printf "%d.%03d" $((window_stays_ms / 1000)) $((window_stays_ms % 1000)))"
        if [ "$(visible_window "$1")" = "$id" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Gives the focus to the window of this name and prints its id. A window that is replaced
# meanwhile never takes it, so each try is bounded and looks the window up again.
focus_window() { # <name>
    local id
    for _ in $(seq 10); do
        id=$(wait_for_window "$1") || return 1
        if timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Ends the game by closing its window. Given the process, the game's or what started it,
# waits for it and checks that it exits with code 0; otherwise waits until no window of
# that name is left. A window that has only just taken the focus in Wine may miss the key:
# it is pressed again until the game has ended.
game_running() { # <window name> [<process id>]
    if [ -n "${2:-}" ]; then kill -0 "$2" 2>/dev/null; else [ -n "$(visible_window "$1")" ]; fi
}
close_game() { # <window name> [<process id>]
    local id
    for _ in $(seq 5); do
        id=$(visible_window "$1")
        [ -z "$id" ] || timeout 5 xdotool windowfocus --sync "$id" key --clearmodifiers alt+F4 2>/dev/null || true
        for _ in $(seq 50); do
            game_running "$@" || break 2
            sleep 0.1
        done
    done
    if [ -z "${2:-}" ]; then
        ! game_running "$@" || fail "the window \"$1\" does not close"
        return
    fi
    local code=0
    wait "$2" || code=$?
    [ "$code" -eq 0 ] || fail "the game exited with code $code"
}

# Client coordinates of the window's layout, taken from the game's own table: cells of
# 41 × 40 from (24, 32), 48 apart, rows 40 apart, the 12-letter row at the bottom;
# "Вверх" at (552, 576); the keyboard's rows at 464, 520 and 576, keys 56 apart.
cell_x() { echo $((24 + 48 * $1)); }
row_y() { echo $((32 + 40 * ($1 - 3))); }

# Number of colours inside one cell (its frame left out): 1 while it is empty.
cell_colours() { # <screenshot> <row length> <position>
    convert "$1" -crop "29x28+$((origin_x + $(cell_x "$3") + 6))+$((origin_y + $(row_y "$2") + 6))" \
        -format %k info:
}

# Where the layout's origin lies on the screen, in origin_x and origin_y: below the title
# and the menu bar, whose heights the layout does not fix. Found from the top row's first
# cell: its white inside is the first white that follows the form's grey (the menu bar may
# be white too), from above and from the left, inside the cell's frame of at most 2 pixels;
# the checks allow for a few pixels either way.
first_white_inside() { # <screenshot> <crop geometry>: offset along a line of one pixel
    convert "$1" -crop "$2" +repage -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 && !/#FFFFFF/ { left = 1 }
            NR > 1 && /#FFFFFF/ && left && found == "" { found = ($2 + $1) }
            END { print found }'
}
find_layout() { # <window>
    local X Y WIDTH HEIGHT SCREEN white_x white_y
    sleep 1 # let it paint
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root "$work/start.png"
    white_y=$(first_white_inside "$work/start.png" "1x300+$((X + 24 + 48 * 2 + 20))+$Y")
    [ -n "$white_y" ] || fail "cannot find the top row of cells"
    origin_y=$((Y + white_y - 32 - 2))
    white_x=$(first_white_inside "$work/start.png" "300x1+$X+$((origin_y + 32 + 20))")
    [ -n "$white_x" ] || fail "cannot find the first cell of the top row"
    origin_x=$((X + white_x - 24 - 2))
    echo "layout origin at ($origin_x, $origin_y), window at ($X, $Y)"
}

click() { # <client x> <client y>
    xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
}
press_up() { click $((552 + 60)) $((576 + 24)); }

# "Вверх", then every letter: the whole bottom row opens, read back from screenshots,
# while the row above stays empty. Needs find_layout first.
play_bottom_row() {
    local position keys top left count key
    for position in $(seq 0 11); do
        [ "$(cell_colours "$work/start.png" 12 "$position")" -eq 1 ] ||
            fail "cell $((position + 1)) of the bottom row is not empty at the start"
    done
    press_up
    sleep 0.5
    for keys in "464 24 12" "520 32 11" "576 48 9"; do
        read -r top left count <<<"$keys"
        for ((key = 0; key < count; key++)); do
            click $((left + 56 * key + 24)) $((top + 24))
        done
    done
    sleep 1 # the tick, and painting
    import -window root "$work/played.png"
    for position in $(seq 0 11); do
        [ "$(cell_colours "$work/played.png" 12 "$position")" -gt 1 ] ||
            fail "cell $((position + 1)) of the bottom row shows no letter after every letter was pressed"
    done
    for position in $(seq 0 10); do
        [ "$(cell_colours "$work/played.png" 11 "$position")" -eq 1 ] ||
            fail "cell $((position + 1)) of the 11-letter row shows something before its turn"
    done
    echo "\"Вверх\" and 32 letters revealed all 12 cells of the bottom row"
}
