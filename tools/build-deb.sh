#!/bin/sh
# Builds the Debian package from a clean clone of the commit checked out here, so
# that nothing uncommitted gets in, checks it with lintian and leaves the .deb
# files in build/deb/. Installs what is missing, as tools/install-deps.sh does.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh dpkg-dev debhelper lintian git

# dpkg-buildpackage writes its results beside the tree it builds: a folder of our own,
# under build/ rather than /tmp, which the Wayland tier covers with a /tmp of its own.
mkdir -p build
work=$(mktemp -d -p "$(pwd)/build")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout . "$work/bukvolaz"
git -C "$work/bukvolaz" checkout --quiet --detach "$(git rev-parse HEAD)"

(cd "$work/bukvolaz" && dpkg-buildpackage -us -uc -b)
lintian --fail-on error,warning --display-info "$work"/bukvolaz_*.changes

rm -rf build/deb
mkdir -p build/deb
cp "$work"/*.deb build/deb/
ls build/deb
