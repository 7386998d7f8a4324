#!/bin/sh
# Runs the suite again and again, each time from a fresh clone of the commit checked
# out here, and prints how many runs each test passed: a test that fails only
# sometimes shows as one that passed fewer times than it ran.
#
#   tools/soak.sh [--busy] [--only <regex>] <runs>
#
# Each run is tools/test.sh in a clone of its own. With --only, the clone is built
# once, as tools/test.sh builds it, and only the tests whose names match are run,
# <runs> times. With --busy, beside every run stands a busy host: a dozen loops that
# each make a folder in /tmp and remove it up to a second later, as tests do, and one
# busy process per core at the lowest priority. Each run's output is kept in
# <the clone>/soak-<run>.log and the clones are left in place when a run fails.
set -eu
cd "$(dirname "$0")/.."
busy=false only=""
while :; do
    case "${1:-}" in
    --busy) busy=true && shift ;;
    --only) only=$2 && shift 2 ;;
    *) break ;;
    esac
done
runs=${1:?usage: tools/soak.sh [--busy] [--only <regex>] <runs>}

stand_in=""
stop_stand_in() {
    for pid in $stand_in; do kill "$pid" 2>/dev/null || true; done
    for pid in $stand_in; do wait "$pid" 2>/dev/null || true; done
    stand_in=""
}
trap stop_stand_in EXIT
trap 'exit 1' INT TERM
start_stand_in() {
    for _ in $(seq "$(nproc)"); do
        nice -n 19 sh -c 'while :; do :; done' &
        stand_in="$stand_in $!"
    done
    for _ in $(seq 12); do
        # shellcheck disable=SC2016 # expanded by the loop's own shell
        sh -c 'trap "rm -rf \"\$folder\"; exit" TERM
            while :; do
                folder=$(mktemp -d /tmp/bukvolaz-busy.XXXXXX)
                sleep "0.$(od -An -N2 -tu2 /dev/urandom | awk "{ printf \"%03d\", \$1 % 1000 }")"
                rmdir "$folder"
            done' &
        stand_in="$stand_in $!"
    done
}

commit=$(git rev-parse HEAD)
clone() {
    folder=$(mktemp -d /tmp/bukvolaz-soak.XXXXXX)
    git clone --quiet --no-checkout . "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    echo "$folder"
}
results=$(mktemp)
# ctest's line for each test: "  3/59 Test  #3: tst_name ....   Passed    0.10 sec"
tally() { # <log>
    sed -n 's/.*Test *#[0-9]*: \([^ ]*\) \.*[* ]*\([A-Za-z]*\).*/\1 \2/p' "$1" >>"$results"
}

if [ -n "$only" ]; then
    folder=$(clone)
    echo "building $commit in $folder"
    (cd "$folder" && tools/install-deps.sh &&
        cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            ${BUKVOLAZ_WEB:+-DBUKVOLAZ_WEB=$BUKVOLAZ_WEB} >"$folder/soak-build.log" &&
        cmake --build build/test -j "$(nproc)" >>"$folder/soak-build.log") || {
        echo "the build failed: $folder/soak-build.log" >&2
        exit 1
    }
fi
failed_runs=0
for run in $(seq "$runs"); do
    [ -n "$only" ] || folder=$(clone)
    ! $busy || start_stand_in
    log="$folder/soak-$run.log"
    if [ -n "$only" ]; then
        ctest --test-dir "$folder/build/test" -R "$only" --output-on-failure \
            -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" >"$log" 2>&1 && passed=true || passed=false
    else
        "$folder/tools/test.sh" >"$log" 2>&1 && passed=true || passed=false
    fi
    stop_stand_in
    tally "$log"
    if $passed; then
        echo "run $run: passed"
        [ -n "$only" ] || rm -rf "$folder"
    else
        failed_runs=$((failed_runs + 1))
        echo "run $run: FAILED, see $log"
        grep -E '\*\*\*|Failed|Timeout' "$log" | head -n 20 || true
    fi
done

echo "passed/ran, per test, over $runs runs${only:+ of $only}$($busy && echo ', beside a busy host'):"
awk '{ ran[$1]++; if ($2 == "Passed") passed[$1]++ }
     END { for (t in ran) printf "%3d/%-3d %s\n", passed[t], ran[t], t }' "$results" | sort -k2
rm -f "$results"
[ -z "$only" ] || [ "$failed_runs" -ne 0 ] || rm -rf "$folder"
echo "$((runs - failed_runs)) of $runs runs passed"
[ "$failed_runs" -eq 0 ]
