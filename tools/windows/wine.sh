#!/bin/sh
# Runs a Windows program under Wine, quietly and without questions, in a Wine prefix
# of the build's own.
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$root/build/windows/wine}"
export WINEDEBUG=-all
# No offer to install Mono or Gecko: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
