#!/bin/sh
# Start-up of the game against its floor, a bare Qt window with the same widgets
# (bench/floor.cpp): the time from exec to the first painted window, and the peak
# memory, on a virtual X server (the xcb platform a desktop uses, no window
# manager). Builds a release build in build/bench first.
#
#   bench/startup.sh [pairs]      (20 pairs unless told)
#
# Game and floor run in turns, the one starting first changing each pair, so that
# what the machine does meanwhile weighs on both alike. Prints each run, then the
# median over the pairs of game / floor for both measures.
set -eu
cd "$(dirname "$0")/.."
pairs=${1:-20}

command -v Xvfb >/dev/null || {
    echo "Xvfb is missing; install the Debian package xvfb" >&2
    exit 1
}

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j2 --target bukvolaz bukvolaz_floor first_window >/dev/null
bin=$(pwd)/build/bench

work=$(mktemp -d)
# A black root (-br): a window counts as painted once its face is no longer black.
# Without -noreset the server resets whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -br 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

# Both windows' face shows at 8, 60: left of the staircase, below the menu bar.
measure() {
    "$bin/bench/first_window" 8 60 "$1" 2>>"$work/messages" || {
        cat "$work/messages" >&2
        exit 1
    }
}

# The game reads no list until "Вверх" is pressed; it starts in data/ as tools/play.sh does.
cd data
printf 'pair\tgame_ms\tfloor_ms\tgame_KiB\tfloor_KiB\n'
pair=1
while [ "$pair" -le "$pairs" ]; do
    if [ $((pair % 2)) -eq 1 ]; then
        game=$(measure "$bin/app/bukvolaz")
        floor=$(measure "$bin/bench/bukvolaz_floor")
    else
        floor=$(measure "$bin/bench/bukvolaz_floor")
        game=$(measure "$bin/app/bukvolaz")
    fi
    set -- $game $floor
    printf '%s\t%s\t%s\t%s\t%s\n' "$pair" "$1" "$3" "$2" "$4" | tee -a "$work/pairs"
    pair=$((pair + 1))
done

awk '{ time[NR] = $2 / $3; memory[NR] = $4 / $5; gms[NR] = $2; fms[NR] = $3; gkib[NR] = $4; fkib[NR] = $5; n = NR }
     function median(a, n,   i, j, t) {
         for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
         return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
     }
     END {
         printf "medians of %d pairs: game %.1f ms, floor %.1f ms; game %.1f MiB, floor %.1f MiB\n",
                n, median(gms, n), median(fms, n), median(gkib, n) / 1024, median(fkib, n) / 1024
         printf "game / floor, median of the pairs: first window %.3f, peak memory %.3f\n",
                median(time, n), median(memory, n)
     }' "$work/pairs"
