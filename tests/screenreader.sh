#!/bin/sh
# Sets the scene for the screen-reader tier and runs it: a virtual X server under
# openbox, a private D-Bus session, the accessibility bus and its registry,
# speech-dispatcher speaking into a null sound device, and the Orca screen reader
# in Russian, whose every utterance lands in $BUKVOLAZ_ORCA_LOG.
#
#   tests/screenreader.sh <test program> [its arguments]
#
# Every process is private to this run: its own HOME and XDG folders, each
# started and stopped by its PID. Exits 77, which CTest counts as skipped, only
# where no Xvfb is installed.
set -eu
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: the screen-reader tier cannot run here"
    exit 77
fi
for command in openbox xprop xdotool localedef dbus-daemon orca speech-dispatcher script \
    /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$command" >/dev/null || {
        echo "$command is missing: tools/install-deps.sh installs it" >&2
        exit 1
    }
done

work=$(mktemp -d)
pids=""
# Stops the scene's processes, the latest first.
stop_all() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 1' INT TERM
started() { pids="$1 $pids"; }

# Waits up to ten seconds for a condition while the process <pid> still runs; on
# failure shows the process's log and gives up.
wait_for() { # <pid> <log> <condition...>
    pid=$1 log=$2 waited=0
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 200 ] || {
            echo "gave up waiting for: $*" >&2
            cat "$log" >&2
            for f in "$work"/*.log; do echo "== $f"; tail -n 5 "$f"; done >&2
            exit 1
        }
        sleep 0.05
        waited=$((waited + 1))
    done
}

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No sound card: speech goes to a device that swallows it.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# Settings in a file of our own, so that no settings daemon outlives the run.
export GSETTINGS_BACKEND=keyfile
unset LC_ALL LC_MESSAGES LANGUAGE WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The Russian locale, built here so that the machine's own set stays as it is.
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
export LOCPATH="$work/locale" LANG=ru_RU.UTF-8

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
started $!
wait_for $! "$work/xvfb.log" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
started $!
wait_for $! "$work/dbus.log" test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

openbox --sm-disable >"$work/openbox.log" 2>&1 &
started $!
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for $! "$work/openbox.log" window_manager_running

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

# Orca writes its debug file line by line only to a terminal: script(1) gives it
# one and copies every line to the log as it comes.
mkdir "$work/orca"
BUKVOLAZ_ORCA_LOG="$work/orca.log"
export BUKVOLAZ_ORCA_LOG
script --quiet --flush \
    --command "echo \$\$ >'$work/orca.pid'; exec orca --user-prefs '$work/orca' --debug-file /dev/tty" \
    "$BUKVOLAZ_ORCA_LOG" </dev/null >/dev/null 2>&1 &
started $!
wait_for $! "$BUKVOLAZ_ORCA_LOG" test -s "$work/orca.pid"
started "$(cat "$work/orca.pid")"
orca_ready() { grep -q 'SPEECH OUTPUT' "$BUKVOLAZ_ORCA_LOG"; }
wait_for "$(cat "$work/orca.pid")" "$BUKVOLAZ_ORCA_LOG" orca_ready

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
