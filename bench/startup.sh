#!/bin/sh
# Start-up of the game against its floor, a bare Qt window with the same widgets
# (bench/floor.cpp): the time from exec to the first painted window, and the peak
# memory, on a virtual X server (the xcb platform a desktop uses, no window
# manager), under C.UTF-8 and under ru_RU.UTF-8, the locale the game is played in.
# Builds a release build in build/bench first.
#
#   bench/startup.sh [pairs]      (40 pairs per locale unless told)
#
# Game and floor run in turns, the one starting first changing each pair, and the
# two locales take turns too, so that what the machine does meanwhile weighs on all
# alike. Prints each run, then for each locale the median over the pairs of
# game / floor for both measures, beside the floor's median time: a slow floor
# tells of a busy machine, where a fixed extra cost looks smaller than it is. Single
# pairs scatter by a tenth either way on a virtual machine; the middle half of the
# time ratios is printed too, and 40 pairs hold the median to about two hundredths.
set -eu
cd "$(dirname "$0")/.."
pairs=${1:-40}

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
# The server shares the first core with the timer, which asks it for a pixel every
# 0.2 ms; the timer gives the program measured the second core to itself.
taskset -c 0 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -br 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY LANG LANGUAGE LC_MESSAGES

# A Russian desktop has its locale; where this machine lacks it, it is compiled for
# these runs alone rather than installed.
locales="C.UTF-8 ru_RU.UTF-8"
if ! locale -a | grep -qix 'ru_RU.utf-\{0,1\}8'; then
    mkdir "$work/locales"
    localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" 2>/dev/null || [ -d "$work/locales/ru_RU.UTF-8" ] || {
        echo "cannot make the locale ru_RU.UTF-8; install the Debian package locales" >&2
        exit 1
    }
fi

# Both windows' face shows at 8, 60: left of the staircase, below the menu bar.
measure() { # <locale> <program>
    (
        export LC_ALL="$1"
        [ -d "$work/locales/$1" ] && export LOCPATH="$work/locales"
        exec "$bin/bench/first_window" 8 60 "$2"
    ) 2>>"$work/messages" || {
        cat "$work/messages" >&2
        exit 1
    }
}

# The game reads no list until "Вверх" is pressed; it starts in data/ as tools/play.sh does.
cd data
# One start of each unmeasured first, so that no pair pays for reading a program's
# libraries and fonts from disk.
for locale in $locales; do
    measure "$locale" "$bin/apps/bukvolaz/bukvolaz" >/dev/null
    measure "$locale" "$bin/bench/bukvolaz_floor" >/dev/null
done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'locale\tpair\tgame_ms\tfloor_ms\tgame_KiB\tfloor_KiB\n'
pair=1
while [ "$pair" -le "$pairs" ]; do
    for locale in $locales; do
        if [ $((pair % 2)) -eq 1 ]; then
            game=$(measure "$locale" "$bin/apps/bukvolaz/bukvolaz")
            floor=$(measure "$locale" "$bin/bench/bukvolaz_floor")
        else
            floor=$(measure "$locale" "$bin/bench/bukvolaz_floor")
            game=$(measure "$locale" "$bin/apps/bukvolaz/bukvolaz")
        fi
        # shellcheck disable=SC2086 # two numbers each
        set -- $game $floor
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$locale" "$pair" "$1" "$3" "$2" "$4" | tee -a "$work/pairs"
    done
    pair=$((pair + 1))
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

for locale in $locales; do
    awk -v locale="$locale" '
     $1 == locale { n++; time[n] = $3 / $4; memory[n] = $5 / $6; gms[n] = $3; fms[n] = $4; gkib[n] = $5; fkib[n] = $6 }
     function median(a, n,   i, j, t) {
         for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
         return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
     }
     END {
         printf "%s, medians of %d pairs: game %.1f ms, floor %.1f ms; game %.1f MiB, floor %.1f MiB\n",
                locale, n, median(gms, n), median(fms, n), median(gkib, n) / 1024, median(fkib, n) / 1024
         printf "%s, game / floor, median of the pairs: first window %.3f (floor %.1f ms), peak memory %.3f (floor %.1f MiB)\n",
                locale, median(time, n), median(fms, n), median(memory, n), median(fkib, n) / 1024
         printf "%s, middle half of the pairs, first window: %.3f to %.3f\n",
                locale, time[int((n + 3) / 4)], time[int((3 * n + 3) / 4)]
     }' "$work/pairs"
done
