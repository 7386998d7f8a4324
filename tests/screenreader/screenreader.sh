#!/bin/sh
# Sets the scene for the screen-reader tier inside the desktop tier's (a virtual X
# server under openbox, the DejaVu fonts, a Russian locale) and runs it: a private
# D-Bus session, the accessibility bus and its registry, speech-dispatcher speaking
# into a null sound device, and the Orca screen reader in Russian, whose every
# utterance lands in $BUKVOLAZ_ORCA_LOG.
#
#   tests/desktop/desktop.sh tests/screenreader/screenreader.sh <test program> [its arguments]
#
# Every process is private to this run, with its own HOME and XDG folders. Orca
# runs in a process namespace of its own: it refuses to start beside another Orca of
# the same user, such as a blind developer's own, and on --replace would kill it.
#
# The whole tier runs in a process namespace of its own (run_in_own_namespace), and
# is skipped where none can be had.
set -eu
# shellcheck source=../common/wait_for.sh
. "$(dirname "$0")/../common/wait_for.sh"
for command in localedef dbus-daemon gdbus orca speech-dispatcher script unshare inotifywait \
    /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$command" >/dev/null || {
        echo "$command is missing: tools/install-deps.sh installs it" >&2
        exit 1
    }
done
run_in_own_namespace "screen-reader tier" "$@"

work=$(mktemp -d)
# Ends every process of the scene on every way out, success included: this shell is
# its namespace's first process, so kill -1 reaches every other in it and none
# outside. Killed outright: told to end, Orca may hang on a bus that is going away,
# and speech-dispatcher on its speech modules.
stop_all() {
    kill -KILL -1 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 1' INT TERM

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

mkfifo "$work/bus"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
await_line "the session bus's address" "$work/dbus.log" "$work/bus"
export DBUS_SESSION_BUS_ADDRESS="$line"

gsettings set org.gnome.desktop.interface toolkit-accessibility true
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
# The launcher takes its name once the accessibility bus it launched is up.
await_name "the accessibility bus" "$work/bus-launcher.log" org.a11y.Bus
accessibility_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)$/\1/p")
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
gdbus wait --address "$accessibility_bus" --timeout "$wait_seconds" org.a11y.atspi.Registry ||
    never_came "the accessibility registry" "$work/registryd.log"

# Speech through ALSA alone, which reaches the null device.
cp -r /etc/speech-dispatcher "$work/speechd"
echo 'AudioOutputMethod "alsa"' >>"$work/speechd/speechd.conf"
# Its folder made first, to be watched for the socket.
mkdir -m 700 "$XDG_RUNTIME_DIR/speech-dispatcher"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" --log-dir "$work" >"$work/speechd.log" 2>&1 &
await_file "speech-dispatcher's socket" "$work/speechd.log" "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Another Orca of this user, as Orca finds one (a process of that name): the run's
# own must start beside it and leave it running.
mkdir "$work/elsewhere" && cp "$(command -v sleep)" "$work/elsewhere/orca"
"$work/elsewhere/orca" infinity &
another_orca=$!

# Orca writes its debug file line by line only to a terminal: script(1) gives it
# one and copies every line to the log as it comes. Orca looks for other Orcas among
# the processes it can see: in a namespace of its own, it sees none. Stopping the
# namespace's first process stops Orca with it.
mkdir "$work/orca"
# AT-SPI gives up on a call that the game has not answered within 800 ms, and Orca
# then says nothing of it: on a loaded machine the game may answer later. Orca loads
# this file from its settings' folder as it starts, and waits longer for each call.
cat >"$work/orca/orca-customizations.py" <<'PYTHON'
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
Atspi.set_timeout(10000, 30000)
PYTHON
BUKVOLAZ_ORCA_LOG="$work/orca.log"
export BUKVOLAZ_ORCA_LOG
script --quiet --flush \
    --command "echo \$\$ >'$work/orca.pid.new' && mv '$work/orca.pid.new' '$work/orca.pid' && exec unshare --map-current-user --pid --mount-proc --kill-child=KILL orca --user-prefs '$work/orca' --debug-file /dev/tty" \
    "$BUKVOLAZ_ORCA_LOG" </dev/null >/dev/null 2>&1 &
await_file "Orca's start" "$BUKVOLAZ_ORCA_LOG" "$work/orca.pid"
# Ready once it speaks.
await_log "Orca's first words" "$(cat "$work/orca.pid")" "$BUKVOLAZ_ORCA_LOG" 'SPEECH OUTPUT'

run_test "$BUKVOLAZ_ORCA_LOG" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
kill -0 $another_orca || {
    echo "the other Orca was stopped" >&2
    exit 1
}
