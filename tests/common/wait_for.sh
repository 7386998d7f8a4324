# Shared by the scene scripts of the desktop, screen-reader and Wayland tiers; sourced.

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
