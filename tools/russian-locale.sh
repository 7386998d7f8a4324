#!/bin/sh
# Makes the Russian locale, ru_RU.UTF-8, unless the system has it: tests that play the game
# as a Russian player run under it, and Wine takes its Windows code page from it.
set -eu
locale -a | grep -qx 'ru_RU.utf8' && exit 0
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
$as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
