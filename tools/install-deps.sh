#!/bin/sh
# Installs the Debian packages that building, playing and testing need, and only
# those missing. The one list of packages: the README's commands and CI use it.
# Scripts with needs of their own name their extra packages as arguments; with --only
# first, just the packages named are installed (a build that needs only a few of them).
set -eu

only=""
if [ "${1:-}" = --only ]; then
    only=yes
    shift
fi

PACKAGES="
    build-essential
    cmake
    ninja-build
    qt6-base-dev
    qt6-base-private-dev
    libwayland-dev
    pkg-config
    libgl-dev
    libbenchmark-dev
    fonts-liberation
    fonts-dejavu-core
    qt6-translations-l10n
    xvfb
    openbox
    x11-utils
    xdotool
    inotify-tools
    python3
    strace
    libxml2-utils
    orca
    speech-dispatcher
    speech-dispatcher-espeak-ng
    at-spi2-core
    dbus-x11
    python3-pyatspi
    libglib2.0-bin
    locales
    nodejs
    emscripten
    node-jsdom
    chromium
    firefox-esr
    $*
"

[ -n "$only" ] && PACKAGES="$*"

# npm comes with some builds of Node.js (NodeSource's, which conflict with Debian's npm) and
# in a package of its own with Debian's.
[ -n "$only" ] || command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
echo "Installing:$missing"
$as_root apt-get -o DPkg::Lock::Timeout=600 update -q
# shellcheck disable=SC2086 # the list is meant to split into words
DEBIAN_FRONTEND=noninteractive $as_root apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends $missing
