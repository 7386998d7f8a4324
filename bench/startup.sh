#!/bin/sh
# Times the game from the start of its process to its window being on screen, and
# measures its peak memory, on a virtual X server (the same xcb platform a desktop
# uses). Builds a release build in build/bench first.
#
#   bench/startup.sh [runs]      (10 runs unless told)
#
# Each run starts the game under GNU time, polls the X server until a viewable
# window titled "Букволаз" exists, lets the first paint settle, then stops the
# game with SIGTERM through the process id that the window itself names.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-10}

for command in Xvfb xdotool /usr/bin/time; do
    if ! command -v "$command" >/dev/null; then
        echo "$command is missing; install the Debian packages xvfb, xdotool and time" >&2
        exit 1
    fi
done

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j1 --target bukvolaz >/dev/null
game=$(pwd)/build/bench/app/bukvolaz

work=$(mktemp -d)
# Without -noreset the server resets whenever its last client leaves, and a game
# started during the reset cannot connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
until [ -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The game reads no list until "Вверх" is pressed; it starts in data/ as tools/play.sh does.
cd data
printf 'run\twindow_ms\tpeak_MiB\n'
run=1
while [ "$run" -le "$runs" ]; do
    started=$(now_ms)
    /usr/bin/time -f '%M' -o "$work/rss" "$game" 2>"$work/messages" &
    timer=$!
    while ! window=$(xdotool search --onlyvisible --name '^Букволаз$' 2>/dev/null); do
        kill -0 "$timer" 2>/dev/null || {
            echo "the game exited before showing its window:" >&2
            cat "$work/messages" >&2
            exit 1
        }
        sleep 0.005
    done
    shown=$(now_ms)
    sleep 1
    kill -TERM "$(xdotool getwindowpid "$window")"
    wait "$timer" || true
    # GNU time puts a line about the signal before the figure.
    peak_kib=$(tail -n 1 "$work/rss")
    printf '%s\t%s\t%s\n' "$run" "$((shown - started))" \
        "$(awk -v kib="$peak_kib" 'BEGIN { printf "%.1f", kib / 1024 }')" | tee -a "$work/runs"
    run=$((run + 1))
done

# Medians over the runs; the first is often slower, its files not yet in the page cache.
awk '{ ms[NR] = $2; mib[NR] = $3; n = NR }
     function median(a, n,   i, j, t) {
         for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
         return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
     }
     END { printf "median of %d runs: window after %s ms, peak memory %s MiB\n", n, median(ms, n), median(mib, n) }' \
    "$work/runs"
