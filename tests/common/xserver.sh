# shellcheck shell=sh
# The virtual X server of the tiers that need a screen, shared by their scene scripts;
# sourced. The server tells its display number through a pipe, which is read as soon as
# it is written: no waiting in steps.
#
#   start_x_server <folder> [<width>x<height>]   starts one, 1280 by 1024 unless told, with
#                                               its log in the folder; sets DISPLAY and x_server
#   stop_x_server                               stops it
start_x_server() {
    rm -f "$1/display" && mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp -noreset 3>"$1/display" \
        2>"$1/xvfb.log" &
    x_server=$!
    if ! read -r x_display <"$1/display"; then
        echo "the X server did not start:" >&2
        cat "$1/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$x_display"
    export DISPLAY
}
stop_x_server() {
    [ -z "${x_server:-}" ] || { kill "$x_server" 2>/dev/null; wait "$x_server" 2>/dev/null; }
    x_server=""
}
