#!/bin/sh
# Sets the scene for the desktop tier and runs it: a virtual X server with the
# openbox window manager, only the DejaVu fonts visible (a private fontconfig
# file) and a Russian locale. The screen is 1280 by 1024 unless told, and a panel
# of that many pixels may be reserved at its bottom, as a desktop's task bar is:
# the window manager then leaves it out of the work area.
#
#   tests/desktop/desktop.sh [--screen <width>x<height>] [--panel <height>] <test program> [its arguments]
#
# Exits 77, which CTest counts as skipped, only where no Xvfb is installed.
set -eu
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: the desktop tier cannot run here"
    exit 77
fi
for command in openbox xprop xwininfo xdotool inotifywait; do
    command -v "$command" >/dev/null || {
        echo "$command is missing: tools/install-deps.sh installs it" >&2
        exit 1
    }
done

screen=1280x1024 panel=0
while :; do
    case "${1:-}" in
    --screen) screen=$2 && shift 2 ;;
    --panel) panel=$2 && shift 2 ;;
    *) break ;;
    esac
done

work=$(mktemp -d)
manager=""
trap 'kill $manager 2>/dev/null || true; stop_x_server; rm -rf "$work"' EXIT INT TERM

# shellcheck source=../common/wait_for.sh
. "$(dirname "$0")/../common/wait_for.sh"
# shellcheck source=../common/xserver.sh
. "$(dirname "$0")/../common/xserver.sh"
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_x_server "$work" "$screen"

cat >"$work/openbox.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
# openbox runs its startup command once it manages the screen.
openbox --sm-disable --config-file "$work/openbox.xml" --startup "touch $work/openbox-ready" \
    >"$work/openbox.log" 2>&1 &
manager=$!
await_file "openbox's start" "$work/openbox.log" "$work/openbox-ready"
window_manager_running || {
    echo "openbox started, but names no window manager on the screen" >&2
    tail -n 40 "$work/openbox.log" >&2
    exit 1
}

mkdir "$work/fontcache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF

unset LC_ALL LC_MESSAGES LANGUAGE WAYLAND_DISPLAY
run_test "$work/openbox.log" env FONTCONFIG_FILE="$work/fonts.conf" LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$@"
