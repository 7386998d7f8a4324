#!/bin/sh
# The Wayland tier beside a /tmp that changes while it starts, as a busy machine's
# does: loops make folders and files there and remove them, some at once, some up to
# a second later. Each start must come up, see the tree under test and none of those
# entries, and its XWayland must answer on a free display of its own.
#
#   tests/wayland/changing-tmp.sh <the tier's scene script> <compositor>
set -eu
scene=$1 compositor=$2
starts=5
loops=""
stop_loops() {
    for loop in $loops; do kill "$loop" 2>/dev/null || true; done
    wait
}
trap stop_loops EXIT
trap 'exit 1' INT TERM
for _ in 1 2 3 4; do
    # shellcheck disable=SC2016 # expanded by the loop's own shell
    sh -c 'trap "rm -rf \"\$entry\"; exit" TERM
        while :; do
            entry=$(mktemp -d /tmp/bukvolaz-changing.XXXXXX)
            sleep "0.$(od -An -N1 -tu1 /dev/urandom | tr -d " ")"
            rmdir "$entry"
            entry=$(mktemp /tmp/bukvolaz-changing.XXXXXX) && rm "$entry"
        done' &
    loops="$loops $!"
done
here=$(realpath "$0")
# Run inside the scene: what it sees of /tmp and of its X display.
# shellcheck disable=SC2016 # expanded by the scene's shell
check='
    test -f "$1" || { echo "the tree under test is out of sight: $1"; exit 1; }
    if ls -A /tmp | grep bukvolaz-changing; then echo "the tier sees the machine'"'"'s /tmp"; exit 1; fi
    xprop -root >/dev/null || { echo "XWayland does not answer on $DISPLAY"; exit 1; }
'
for start in $(seq "$starts"); do
    status=0
    "$scene" "$compositor" 1366x768 1 sh -euc "$check" sh "$here" || status=$?
    [ "$status" -ne 77 ] || exit 77 # no such compositor here
    [ "$status" -eq 0 ] || { echo "start $start of $starts failed, beside a changing /tmp"; exit 1; }
done
echo "the tier started $starts times beside a changing /tmp"
