#!/bin/sh
# The Debian 13 tier: on a fresh trixie, in a clone of the commit checked out here,
# the README's two commands and the package. Needs root (debootstrap, mounts).
#
#   tests/package/trixie.sh               the tier
#   tests/package/trixie.sh --shell <command>   a command in the root's clone, as the tier runs there
#
# The root is made once a month by debootstrap from this machine's own Debian
# mirror, and kept in ~/.cache/bukvolaz/trixie-root-<year>-<month> with the
# packages the first run installed: a later run that month starts from it. It is
# entered by pivot_root in a mount and process namespace of its own, not by chroot:
# the kernel gives no user namespace to a chrooted process, and the screen-reader
# tiers need one.
#
# What runs there: tools/test.sh (the build and every test), tools/play.sh until the
# game's window stands, and tools/build-deb.sh with lintian, which runs the tests
# again inside the package's build, as a Debian 13 user's Install command does (all
# but the browser's, as tools/test.sh there).
set -eu
cd "$(dirname "$0")/../.."
steps='
    echo "Debian $(cat /etc/debian_version)"
    # The browser edition is tested on Debian 12'"'"'s emscripten: the page that Debian 13'"'"'s
    # emscripten 3.1.69 builds does not come up in its Chromium yet.
    BUKVOLAZ_WEB=OFF tools/test.sh
    # The game started as a player starts it, on a screen of no pixels: it must
    # come up and keep running until ended.
    QT_QPA_PLATFORM=offscreen tools/play.sh &
    game=$!
    until [ "$(readlink /proc/$game/exe)" = /root/bukvolaz/build/play/apps/bukvolaz/bukvolaz ]; do
        kill -0 $game
        sleep 1
    done
    sleep 5
    kill $game
    # Its browser tests, the contract of the framework in the page among them, are left out
    # for the same reason.
    BUKVOLAZ_TESTS_LEFT_OUT="^web_|^contract_web" tools/build-deb.sh
'
fresh_clone=true
if [ "${1:-}" = --shell ]; then
    steps=$2 fresh_clone=false
fi
tools/install-deps.sh debootstrap git

# The mirror of this machine's Debian 12, as apt names it in either format.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '/^deb / && $3 == "bookworm" { print $2; exit }
         /^URIs:/ { uri = $2 } /^Suites:/ && / bookworm( |$)/ && uri { print uri; exit }')
[ -n "$mirror" ] || {
    echo "no Debian 12 mirror in /etc/apt/sources.list*" >&2
    exit 1
}

cache="${XDG_CACHE_HOME:-$HOME/.cache}/bukvolaz"
root="$cache/trixie-root-$(date -u +%Y-%m)"
if [ ! -e "$root/.complete" ]; then
    # Last month's root, and one left half made, give way to this month's.
    rm -rf "$cache"/trixie-root-*
    mkdir -p "$cache"
    debootstrap --variant=minbase trixie "$root.partial" "$mirror"
    touch "$root.partial/.complete"
    rm -rf "$root"
    mv "$root.partial" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The certificate authorities this machine trusts: where it reaches the npm registry through
# a proxy of its own authority, a fresh root would refuse that registry's certificate.
extra_ca=""
if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl-host-authorities.crt"
    extra_ca=NODE_EXTRA_CA_CERTS=/etc/ssl-host-authorities.crt
fi

# A fresh clone of this commit, as a new user would have it.
if $fresh_clone; then
    rm -rf "$root/root/bukvolaz"
    git clone --quiet --no-checkout . "$root/root/bukvolaz"
    git -C "$root/root/bukvolaz" checkout --quiet --detach "$(git rev-parse HEAD)"
fi

# shellcheck disable=SC2016 # expanded inside the namespace
unshare --mount --pid --fork --propagation private sh -euc '
    root=$1
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    cd "$root"
    mkdir -p old-root
    pivot_root . old-root
    umount -l /old-root
    rmdir /old-root
    # A UTF-8 locale, as the Debian installer leaves a machine: Qt 6.8 warns of any other
    # on every program'"'"'s standard error.
    exec env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb LANG=C.UTF-8 $3 \
        sh -euc "cd /root/bukvolaz; $2"
' sh "$root" "$steps" "$extra_ca"
