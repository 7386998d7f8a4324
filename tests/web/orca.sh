#!/bin/sh
# The page played by ear: orca.test.mjs in the screen-reader tier's scene (Orca and its
# buses, tests/screenreader/screenreader.sh, on the desktop tier's X display), in the
# browser BUKVOLAZ_BROWSER names (firefox, else Chromium).
#
#   tests/web/orca.sh <node>
#
# Exits 77, which CTest counts as skipped, where Orca or the browser is not installed.
set -eu
here=$(dirname "$0")
if [ "${BUKVOLAZ_BROWSER:-}" = firefox ]; then
    browser=${FIREFOX:-/usr/bin/firefox-esr}
else
    browser=${CHROMIUM:-/usr/bin/chromium}
fi
for command in orca "$browser"; do
    command -v "$command" >/dev/null || {
        echo "$command is not installed: the page cannot be played under Orca here"
        exit 77
    }
done
exec "$here/../desktop/desktop.sh" "$here/../screenreader/screenreader.sh" "$1" --test "$here/orca.test.mjs"
