#!/bin/sh
# Sets the scene for the Wayland tier and runs it: a headless Wayland compositor
# with its own XWayland, a private D-Bus session (and, for GNOME, a private system
# bus), only the DejaVu fonts visible and a Russian locale.
#
#   tests/wayland/wayland.sh <gnome|kwin|weston> <width>x<height> <scale> <test program> [its arguments]
#
# The program finds the compositor in WAYLAND_DISPLAY and its XWayland in DISPLAY;
# BUKVOLAZ_COMPOSITOR names which it is, and BUKVOLAZ_COMPOSITOR_LOG its log. Every process is private to this run
# and is ended with it: the whole scene lives in a process namespace of its own.
# Exits 77, which CTest counts as skipped, where the compositor is not installed or
# no user namespace can be had.
set -eu
compositor=$1 screen=$2 scale=$3
shift 3
case $compositor in
gnome) needs="gnome-shell gjs gsettings gdbus" ;;
kwin) needs="kwin_wayland gdbus" ;;
weston) needs="weston" ;;
*) echo "no such compositor: $compositor" >&2 && exit 1 ;;
esac
for command in $needs dbus-daemon unshare inotifywait; do
    command -v "$command" >/dev/null || {
        echo "$command is not installed: the Wayland tier cannot run here"
        exit 77
    }
done
# shellcheck source=../common/wait_for.sh
. "$(dirname "$0")/../common/wait_for.sh"
# Each compositor's XWayland takes the first free X display, with a lock file and a
# socket in /tmp and an abstract socket, which a killed one leaves behind: the tier
# has a /tmp and a network of its own, gone with it.
extra_namespaces=--net run_in_own_namespace "Wayland tier" "$compositor" "$screen" "$scale" "$@"
# Of the machine's /tmp, only the folders this run needs are kept in sight, each by
# its name: the tree under test and the test program's, the working folder and
# TMPDIR, where they are there. What else comes and goes there, other tests' folders
# among it, the tier never looks at. Each is bound with the mounts below it, since a
# plain bind over a file system mounted there (a release check's disorderfs, say) is
# refused.
held=$(mktemp -d /dev/shm/bukvolaz-tmp.XXXXXX)
mount --rbind /tmp "$held"
mount -t tmpfs tmpfs /tmp
for path in "$0" "$1" "$(pwd)" "${TMPDIR:-}"; do
    case $(realpath -m "${path:-/}") in
    /tmp/?*) entry=$(realpath -m "$path") && entry=${entry#/tmp/} && entry=${entry%%/*} ;;
    *) continue ;;
    esac
    [ -e "$held/$entry" ] && [ ! -e "/tmp/$entry" ] || continue
    if [ -d "$held/$entry" ]; then mkdir "/tmp/$entry"; else : >"/tmp/$entry"; fi
    mount --rbind "$held/$entry" "/tmp/$entry"
done
umount -l "$held" # with what is mounted below it
rmdir "$held"
mkdir -m 1777 /tmp/.X11-unix

work=$(mktemp -d)
# This shell is the namespace's first process: kill -1 reaches every other in it,
# and no process outside.
trap 'kill -KILL -1 2>/dev/null || true; wait; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=keyfile
unset DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
# KWin and weston are given their screen in its logical size: their scale
# multiplies it.
logical_width=$(awk "BEGIN { print int(${screen%x*} / $scale) }")
logical_height=$(awk "BEGIN { print int(${screen#*x} / $scale) }")

mkfifo "$work/bus"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
await_line "the session bus's address" "$work/dbus.log" "$work/bus"
export DBUS_SESSION_BUS_ADDRESS="$line"

socket=bukvolaz-wayland
log="$work/compositor.log"
case $compositor in
gnome)
    # GNOME Shell asks the system bus for logind and the like: a bus of its own,
    # that lets everyone do everything, answers it.
    cat >"$work/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_destination="*"/> <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    mkfifo "$work/system-bus"
    dbus-daemon --config-file="$work/system-bus.conf" --nofork --print-address=3 \
        3>"$work/system-bus" 2>"$work/system-bus.log" &
    await_line "the system bus's address" "$work/system-bus.log" "$work/system-bus"
    export DBUS_SYSTEM_BUS_ADDRESS="$line"
    # Fractional scales are offered only with the framebuffer scaled, as on GNOME's
    # own Wayland sessions where a player has chosen one; whole ones without.
    case $scale in
    *.*) gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']" ;;
    esac
    # Its unsafe mode lets a test ask where a window stands (Eval) and take the
    # screen, as GNOME's own tests do.
    gnome-shell --headless --unsafe-mode --wayland --virtual-monitor "$screen" --wayland-display "$socket" >"$log" 2>&1 &
    ;;
kwin)
    # The installed binary carries the cap_sys_resource file capability, which a
    # user namespace refuses to run; a copy has none.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    # KWin names its XWayland's display only to the programs it starts: it starts
    # one that tells it, in a file moved into place whole.
    cat >"$work/tell-display" <<SCRIPT
#!/bin/sh
echo "\$DISPLAY" >"$work/display.new"
mv "$work/display.new" "$work/display"
exec sleep infinity
SCRIPT
    chmod +x "$work/tell-display"
    # KWin lets take the screen only a program whose desktop entry names the
    # screenshot interface: the test program is given one.
    mkdir -p "$XDG_DATA_HOME/applications"
    cat >"$XDG_DATA_HOME/applications/bukvolaz-wayland-test.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Bukvolaz Wayland test
Exec=$(realpath "$1")
NoDisplay=true
X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2
ENTRY
    "$work/kwin_wayland" --virtual --width "$logical_width" --height "$logical_height" \
        --scale "$scale" --socket "$socket" --xwayland --no-lockscreen --no-global-shortcuts \
        "$work/tell-display" >"$log" 2>&1 &
    ;;
weston)
    weston --backend=headless-backend.so --use-pixman --width="$logical_width" --height="$logical_height" \
        --scale="$scale" --socket="$socket" --xwayland --idle-time=0 >"$log" 2>&1 &
    ;;
esac
compositor_pid=$!
await_file "the compositor's Wayland socket" "$log" "$XDG_RUNTIME_DIR/$socket"
export WAYLAND_DISPLAY=$socket BUKVOLAZ_COMPOSITOR=$compositor
# Each compositor names the X display of its XWayland: in its log, or to the program
# KWin starts.
case $compositor in
gnome)
    await_log "XWayland's display" $compositor_pid "$log" 'Using public X11 display :[0-9]+'
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    ;;
kwin)
    await_file "XWayland's display" "$log" "$work/display"
    DISPLAY=$(cat "$work/display")
    ;;
weston)
    await_log "XWayland's display" $compositor_pid "$log" 'xserver listening on display :[0-9]+'
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    ;;
esac
export DISPLAY
# mutter lets in only the X clients that hold its cookie; the shell answers on
# D-Bus once it has started.
if [ "$compositor" = gnome ]; then
    await_log "GNOME Shell's start" $compositor_pid "$log" 'GNOME Shell started'
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    export XAUTHORITY
fi

if [ "$compositor" = gnome ] && [ "$scale" != 1 ]; then
    await_name "mutter's display settings" "$log" org.gnome.Mutter.DisplayConfig
    gjs "$(dirname "$0")/mutter-scale.js" "$scale"
fi

export BUKVOLAZ_COMPOSITOR_LOG="$log"
# Under the sanitizers: libwayland and Mesa keep frame pointers out, so only the
# slow unwinder reaches the frames of Qt's Wayland client, whose allocations for the
# life of the process lsan.supp names.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
unset LC_ALL LC_MESSAGES LANGUAGE
run_test "$log" env LANG=ru_RU.UTF-8 "$@"
