# Shared by the scene scripts of the desktop and screen-reader tiers; sourced.

# Waits up to ten seconds for a condition while the process <pid> still runs; on
# failure shows the process's log and gives up.
wait_for() { # <pid> <log> <condition...>
    pid=$1 log=$2 waited=0
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 200 ] || {
            echo "gave up waiting for: $*" >&2
            cat "$log" >&2
            exit 1
        }
        sleep 0.05
        waited=$((waited + 1))
    done
}
