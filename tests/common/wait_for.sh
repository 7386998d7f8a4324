# shellcheck shell=sh
# Shared by the scene scripts of the desktop, screen-reader and Wayland tiers; sourced.
#
# Every wait is on a signal of the process awaited: a line it writes to a pipe or its
# log, a file or socket it makes (seen through inotify), a D-Bus name it takes. A
# signal that never comes fails the scene after one generous bound, naming what never
# came and showing the last lines of the log that tells why; the bound is only ever
# reached on that failure, so a loaded machine makes a scene slower, never failed.
wait_seconds=60

# Fails the scene: <what> never came, with the last lines of <log>.
never_came() { # <what> <log> [<why>]
    echo "gave up waiting for $1${3:+: $3}" >&2
    if [ -s "$2" ]; then
        echo "the last lines of $2:" >&2
        tail -n 40 "$2" >&2
    fi
    exit 1
}

# Reads what <watcher...> prints, from its first line on, until a line makes the
# shell <condition> true: it sees the line in $line and $await_arg in $arg. The
# watcher must be watching before it prints its first line; it is ended once the
# wait is over.
await() { # <what> <log> <condition> <watcher...>
    await_what=$1 await_log=$2 await_condition=$3
    shift 3
    await_lines=$(mktemp -d)
    mkfifo "$await_lines/pipe"
    "$@" >"$await_lines/pipe" 2>&1 &
    await_watcher=$!
    await_why=""
    # shellcheck disable=SC2016 # expanded by the reading shell
    timeout "$wait_seconds" sh -c 'condition=$1 arg=$2
        while IFS= read -r line; do eval "$condition" && exit 0; done
        exit 1' sh "$await_condition" "${await_arg:-}" <"$await_lines/pipe" || await_why=$?
    kill "$await_watcher" 2>/dev/null || true
    wait "$await_watcher" 2>/dev/null || true
    rm -rf "$await_lines"
    case $await_why in
    "") ;;
    124) never_came "$await_what" "$await_log" "nothing within $wait_seconds s" ;;
    *) never_came "$await_what" "$await_log" "the process ended first" ;;
    esac
}

# Waits until <path> exists: made there, or moved there whole.
await_file() { # <what> <log> <path>
    await_arg=$3
    # shellcheck disable=SC2016 # expanded by the reading shell
    await "$1" "$2" '[ "$line" = "Watches established." ] && [ -e "$arg" ] ||
        [ "${arg%/*}/$line" = "$arg" ]' \
        inotifywait -m -e create -e moved_to --format %f "${3%/*}"
}

# Waits until the log of the running process <pid> has a line that matches the
# extended regular expression <pattern>; fails at once when the process ends first.
await_log() { # <what> <pid> <log> <pattern>
    await_arg=$4
    # shellcheck disable=SC2016 # expanded by the reading shell
    await "$1" "$3" 'printf "%s\n" "$line" | grep -Eq "$arg"' tail --pid="$2" -n +1 -f "$3"
}

# Waits until a process takes the name <name> on the session bus.
await_name() { # <what> <log> <name>
    gdbus wait --session --timeout "$wait_seconds" "$3" ||
        never_came "$1" "$2" "no $3 on the session bus within $wait_seconds s"
}

# Reads the first line written to the pipe <pipe>, into $line: the pipe is written
# to by a process once it is ready.
await_line() { # <what> <log> <pipe>
    line=$(timeout "$wait_seconds" head -n 1 "$3") || true
    [ -n "$line" ] || never_came "$1" "$2" "nothing written to $3"
}

# Runs the tier's test program, <command...>; where it fails, says so with the
# command and the last lines of the scene's <log>, and exits as it did.
run_test() { # <log> <command...>
    run_test_log=$1
    shift
    run_test_status=0
    "$@" || run_test_status=$?
    [ "$run_test_status" -ne 0 ] || return 0
    echo "failed (exit $run_test_status): $*" >&2
    echo "the last lines of $run_test_log:" >&2
    tail -n 40 "$run_test_log" >&2
    exit "$run_test_status"
}

# Runs the scene script again, with the arguments given, in a process namespace of
# its own, so that nothing it starts outlives it, on any way out: when the
# namespace's first process ends, the kernel ends all the others, and when the
# scene is killed from outside, unshare takes that first process with it. Exits 77,
# which CTest counts as skipped, where no user namespace can be had (in a chroot,
# say). Returns at once inside the namespace. extra_namespaces names more for
# unshare to make.
run_in_own_namespace() { # <the tier's name> <the script's arguments...>
    [ -z "${BUKVOLAZ_TIER_NAMESPACE:-}" ] || return 0
    tier=$1
    shift
    # shellcheck disable=SC2086 # the flags are meant to split
    unshare --map-current-user --pid --fork --mount-proc ${extra_namespaces:-} true 2>/dev/null || {
        echo "no user namespace can be had here: the $tier cannot run"
        exit 77
    }
    # shellcheck disable=SC2086
    BUKVOLAZ_TIER_NAMESPACE=1 exec unshare --map-current-user --pid --fork --mount-proc \
        ${extra_namespaces:-} --kill-child=KILL "$0" "$@"
}
