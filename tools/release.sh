#!/bin/bash
# Makes a release from a clean clone of one commit (HEAD, or the one given), so that nothing
# uncommitted gets in:
#   bukvolaz-<version>.tar.xz               the source, as git archive gives it
#   bukvolaz_<version>-<revision>_amd64.deb the Debian package, linted
#   bukvolaz-<version>-windows-x64.zip      the Windows program with its lists
#   bukvolaz-<version>-setup-x64.exe        the Windows installer
#   SHA256SUMS                              the checksums of all four
# Every time written into them is the commit's (SOURCE_DATE_EPOCH), so that a release
# made again from the same commit, anywhere and at any time, is the same byte for byte.
# Usage: release.sh [--out <folder>] [<commit>]; the folder is dist/ unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(pwd)/dist
if [ "${1:-}" = --out ]; then
    out=$(realpath -m "$2")
    shift 2
fi
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
tools/install-deps.sh git xz-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/bukvolaz
git clone --quiet --no-checkout . "$clone"
git -C "$clone" checkout --quiet --detach "$commit"
SOURCE_DATE_EPOCH=$(git -C "$clone" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

# The Debian package, built and linted from a clean clone of its own; then the Windows
# programs, the zip and the installer. The tests run before a release, in tools/test.sh;
# the package's build leaves them out.
(cd "$clone" && DEB_BUILD_OPTIONS=nocheck tools/build-deb.sh)
(cd "$clone" && tools/windows/build.sh --release)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$clone/build/windows/game/CMakeCache.txt")

rm -rf "$out" && mkdir -p "$out"
# git archive gives every file the commit's time, in the tree's order; xz on one thread
# packs the same way every time.
git -C "$clone" archive --format=tar --prefix="bukvolaz-$version/" "$commit" | xz -9 -T1 >"$out/bukvolaz-$version.tar.xz"
cp "$clone"/build/deb/bukvolaz_*_amd64.deb "$out/"
cp "$clone/dist/bukvolaz-$version-windows-x64.zip" "$clone/dist/bukvolaz-$version-setup-x64.exe" "$out/"
cmake -DVERSION="$version" -DSOURCE="$clone" -DDIST="$out" -DRC="$clone/build/windows/game/app/bukvolaz.rc" \
    -P "$clone/tests/VersionsAgree.cmake"
(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "Release $version of $commit in $out:"
cat "$out/SHA256SUMS"
