#!/bin/bash
# Runs a Windows program under Wine, quietly and without questions, in a Wine prefix
# of the build's own; "wine.sh wineserver …" runs that prefix's server command.
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$root/build/windows/wine}"
# Quiet unless the caller asks for Wine's messages.
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko: the programs need neither. The caller's own
# overrides come after.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine keeps the host's QT_ variables from Windows programs, as they are meant for the
# host's Qt; one named WINEQT_… reaches the program as QT_….
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep '^QT_[A-Za-z0-9_]*=')
[ "${1:-}" = wineserver ] || set -- wine "$@"
exec "$@"
