#!/bin/bash
# Gives the path of one of release 1.0.0's files, for the tests of an upgrade from it:
#   deb        bukvolaz_1.0.0-1_amd64.deb, made again from 1.0.0's source archive and
#              checked against the published checksum
#   installer  bukvolaz-1.0.0-setup-x64.exe, made in a clone of 1.0.0's commit by its own
#              Windows build
# Each is made once per machine and kept in a cache outside the tree, keyed by the commit,
# since making them is long (the installer needs 1.0.0's own static Qt, built once too).
# Usage: release-1.0.0.sh deb|installer [--if-made]
# With --if-made, a file not yet made on this machine is not made now: the script says so
# and exits 77, which CTest counts as skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
commit=d1be7caccb1a494b1b3939d80531843c290f0f88
published=$root/docs/releases/1.0.0/SHA256SUMS
cache=${XDG_CACHE_HOME:-$HOME/.cache}/bukvolaz/release-${commit:0:12}
fail() {
    echo "release-1.0.0: $*" >&2
    exit 1
}
git -C "$root" cat-file -e "$commit^{commit}" 2>/dev/null || fail "1.0.0's commit $commit is not in this repository"
mkdir -p "$cache"
# One maker at a time: tiers that run at once wait for the first to finish the file.
exec {lock}>"$cache/.lock"
flock "$lock"

case ${1:-} in
deb)
    file=$cache/bukvolaz_1.0.0-1_amd64.deb
    if [ ! -f "$file" ]; then
        "$root/tools/install-deps.sh" dpkg-dev debhelper git
        work=$(mktemp -d -p "$cache")
        trap 'rm -rf "$work"' EXIT
        # From the source archive, as a packager would have it, at the commit's time as
        # the release was made.
        mkdir "$work/bukvolaz-1.0.0"
        git -C "$root" archive --format=tar "$commit" | tar -x -C "$work/bukvolaz-1.0.0"
        (cd "$work/bukvolaz-1.0.0" &&
            SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit") DEB_BUILD_OPTIONS=nocheck \
                dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
            { tail -40 "$work/build.log" >&2 && fail "1.0.0's package did not build from its source archive"; }
        mv "$work/bukvolaz_1.0.0-1_amd64.deb" "$file.part" && mv "$file.part" "$file"
    fi
    # Where this machine's packages are at other versions than 1.0.0's, the package is
    # another build of the same source: still 1.0.0's files and scripts, which is what an
    # upgrade from it tests, but said so.
    expected=$(sed -n 's/  bukvolaz_1.0.0-1_amd64.deb$//p' "$published")
    if [ "$(sha256sum <"$file" | cut -d' ' -f1)" = "$expected" ]; then
        echo "release-1.0.0: $file is the published bukvolaz_1.0.0-1_amd64.deb, byte for byte" >&2
    else
        echo "release-1.0.0: $file, made again from 1.0.0's source, is not the published one ($expected): tools/release.sh --verify docs/releases/1.0.0 names the packages at other versions" >&2
    fi
    ;;
installer)
    file=$cache/bukvolaz-1.0.0-setup-x64.exe
    if [ ! -f "$file" ] && [ "${2:-}" = --if-made ]; then
        echo "release-1.0.0: 1.0.0's installer is not made on this machine: 'tests/common/release-1.0.0.sh installer' makes it, in about half an hour" >&2
        exit 77
    fi
    if [ ! -f "$file" ]; then
        # 1.0.0's Windows build, in a clone of its own commit kept in the cache: its static Qt
        # (another key than today's) is built once into Qt's own cache beside today's.
        clone=$cache/clone
        [ -d "$clone/.git" ] || git clone --quiet --no-checkout "$root" "$clone"
        git -C "$clone" checkout --quiet --detach "$commit"
        (cd "$clone" && tools/windows/build.sh --release >"$cache/windows-build.log" 2>&1) ||
            { tail -40 "$cache/windows-build.log" >&2 && fail "1.0.0's Windows build failed: $cache/windows-build.log"; }
        cp "$clone/dist/bukvolaz-1.0.0-setup-x64.exe" "$file.part" && mv "$file.part" "$file"
        rm -rf "$clone"
    fi
    # Its static Qt wrote the time it was configured into Qt's packed MIME database, so
    # no installer made again is the published one: it is 1.0.0's installer script and
    # layout, which is what an upgrade from it tests.
    echo "release-1.0.0: $file, made again from 1.0.0's commit (never the published one, whose static Qt's time is lost)" >&2
    ;;
*) fail "usage: release-1.0.0.sh deb|installer" ;;
esac
echo "$file"
