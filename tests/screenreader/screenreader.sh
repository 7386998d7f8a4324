#!/bin/sh
# Sets the scene for the screen-reader tier inside the desktop tier's (a virtual X
# server under openbox, the DejaVu fonts, a Russian locale) and runs it: a private
# D-Bus session, the accessibility bus and its registry, speech-dispatcher speaking
# into a null sound device, and the Orca screen reader in Russian, whose every
# utterance lands in $BUKVOLAZ_ORCA_LOG.
#
#   tests/desktop/desktop.sh tests/screenreader/screenreader.sh <test program> [its arguments]
#
# Every process is private to this run: its own HOME and XDG folders, each
# started and stopped by its PID. Orca runs in a process namespace of its own: it
# refuses to start beside another Orca of the same user, such as a blind developer's
# own, and on --replace would kill it.
#
# The whole tier runs in a process namespace of its own (run_in_own_namespace), and
# is skipped where none can be had.
set -eu
. "$(dirname "$0")/../common/wait_for.sh"
for command in xprop localedef dbus-daemon orca speech-dispatcher script unshare \
    /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$command" >/dev/null || {
        echo "$command is missing: tools/install-deps.sh installs it" >&2
        exit 1
    }
done
run_in_own_namespace "screen-reader tier" "$@"

work=$(mktemp -d)
pids="" orca_namespace=""
# Stops the scene's processes, the latest first. Orca is killed outright, and its
# namespace with it: told to end, it may hang on a bus that is going away.
stop_all() {
    [ -z "$orca_namespace" ] || kill -KILL "$orca_namespace" 2>/dev/null || true
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 1' INT TERM
started() { pids="$1 $pids"; }

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No sound card: speech goes to a device that swallows it.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# Settings in a file of our own, so that no settings daemon outlives the run.
export GSETTINGS_BACKEND=keyfile
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The Russian locale, built here so that the machine's own set stays as it is.
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
export LOCPATH="$work/locale" LANG=ru_RU.UTF-8

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
started $!
wait_for $! "$work/dbus.log" test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

gsettings set org.gnome.desktop.interface toolkit-accessibility true
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
started $!
accessibility_bus_up() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix; }
wait_for $! "$work/bus-launcher.log" accessibility_bus_up
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
started $!

# Speech through ALSA alone, which reaches the null device.
cp -r /etc/speech-dispatcher "$work/speechd"
echo 'AudioOutputMethod "alsa"' >>"$work/speechd/speechd.conf"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" --log-dir "$work" >"$work/speechd.log" 2>&1 &
started $!
speech_ready() { test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"; }
wait_for $! "$work/speechd.log" speech_ready

# Another Orca of this user, as Orca finds one (a process of that name): the run's
# own must start beside it and leave it running.
mkdir "$work/elsewhere" && cp "$(command -v sleep)" "$work/elsewhere/orca"
"$work/elsewhere/orca" infinity &
another_orca=$!
started $another_orca

# Orca writes its debug file line by line only to a terminal: script(1) gives it
# one and copies every line to the log as it comes. Orca looks for other Orcas among
# the processes it can see: in a namespace of its own, it sees none. Stopping the
# namespace's first process stops Orca with it.
mkdir "$work/orca"
BUKVOLAZ_ORCA_LOG="$work/orca.log"
export BUKVOLAZ_ORCA_LOG
script --quiet --flush \
    --command "echo \$\$ >'$work/orca.pid'; exec unshare --map-current-user --pid --mount-proc --kill-child=KILL orca --user-prefs '$work/orca' --debug-file /dev/tty" \
    "$BUKVOLAZ_ORCA_LOG" </dev/null >/dev/null 2>&1 &
started $!
wait_for $! "$BUKVOLAZ_ORCA_LOG" test -s "$work/orca.pid"
orca_namespace=$(cat "$work/orca.pid")
orca_ready() { grep -q 'SPEECH OUTPUT' "$BUKVOLAZ_ORCA_LOG"; }
wait_for "$orca_namespace" "$BUKVOLAZ_ORCA_LOG" orca_ready

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
kill -0 $another_orca || {
    echo "the other Orca was stopped" >&2
    exit 1
}
