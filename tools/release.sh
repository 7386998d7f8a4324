#!/bin/bash
# Makes a release from a clean clone of one commit (HEAD, or the one given), so that nothing
# uncommitted gets in:
#   bukvolaz-<version>.tar.xz               the source, as git archive gives it
#   bukvolaz_<version>-<revision>_amd64.deb the Debian package, linted
#   bukvolaz-<version>-windows-x64.zip      the Windows program with its lists
#   bukvolaz-<version>-setup-x64.exe        the Windows installer
#   bukvolaz-<version>-web.zip              the browser edition, for a static web server
#   bukvolaz-<version>.html                 the browser edition in one file, lists inside
#   bukvolaz-lists-<version>.html           the teacher's page in one file: words to the
#                                           class's page in a browser, nothing installed
#   bukvolaz-<version>.buildinfo            the commit, the static Qt's key and the Debian
#                                           packages, with their versions, that made them
#   SHA256SUMS                              the checksums of all eight
# Every time written into them is the commit's (SOURCE_DATE_EPOCH), so that a release
# made again from the same commit, anywhere and at any time, is the same byte for byte
# wherever the packages the buildinfo names are at the same versions.
# Usage: release.sh [--out <folder>] [<commit>]; the folder is dist/ unless given.
#        release.sh [--out <folder>] --verify <release folder>
# --verify makes again the release that a folder holds, from the commit its buildinfo
# names, and checks it against that folder's SHA256SUMS: it says which files match, and
# for those that do not, which of the recorded packages are at other versions here. The
# release made again is left in --out's folder if given.
set -euo pipefail
cd "$(dirname "$0")/.."
out=
verify=
while [ $# -gt 0 ]; do
    case $1 in
    --out) out=$(realpath -m "$2") && shift 2 ;;
    --verify) verify=$(realpath -e "$2") && shift 2 ;;
    *) break ;;
    esac
done
tools/install-deps.sh git xz-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "$verify" ]; then
    buildinfo=$(find "$verify" -maxdepth 1 -name 'bukvolaz-*.buildinfo')
    if [ "$(printf '%s' "$buildinfo" | grep -c .)" != 1 ] || [ ! -f "$verify/SHA256SUMS" ]; then
        echo "release.sh: $verify holds no release: it needs one bukvolaz-*.buildinfo and SHA256SUMS" >&2
        exit 1
    fi
    recorded=$(sed -n 's/^Commit: //p' "$buildinfo")
    if ! git cat-file -e "$recorded^{commit}" 2>/dev/null; then
        echo "release.sh: the commit $recorded that $buildinfo names is not in this repository" >&2
        exit 1
    fi
    # The release made again: to --out's folder if given, else a folder of our own.
    rebuilt=${out:-$work/rebuilt}
    "$(pwd)/tools/release.sh" --out "$rebuilt" "$recorded"
    echo "Release in $verify, made again from $recorded:"
    if (cd "$rebuilt" && sha256sum -c "$verify/SHA256SUMS"); then
        echo "Every file matches."
        exit 0
    fi
    # A package at another version builds other files, and no project can help that;
    # where every recorded package agrees, the difference is the build's own.
    echo "Recorded packages at other versions here:"
    differing=0
    while read -r package version; do
        here=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo "not installed")
        if [ "$here" != "$version" ]; then
            echo "  $package: $version in the release, $here here"
            differing=$((differing + 1))
        fi
    done < <(sed -n 's/^ \([^ ]*\) (= \([^)]*\)),\?$/\1 \2/p' "$buildinfo")
    [ "$differing" = 0 ] && echo "  none: the release does not build the same from its commit"
    exit 1
fi

out=${out:-$(pwd)/dist}
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
clone=$work/bukvolaz
git clone --quiet --no-checkout . "$clone"
git -C "$clone" checkout --quiet --detach "$commit"
SOURCE_DATE_EPOCH=$(git -C "$clone" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

# The Debian package, built and linted from a clean clone of its own; then the Windows
# programs, the zip and the installer. The tests run before a release, in tools/test.sh;
# the package's build leaves them out.
(cd "$clone" && DEB_BUILD_OPTIONS=nocheck tools/build-deb.sh)
(cd "$clone" && packaging/windows/build.sh --release)
(cd "$clone" && tools/build-web.sh)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$clone/build/windows/game/CMakeCache.txt")
qt_prefix=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$clone/build/windows/game/CMakeCache.txt")

rm -rf "$out" && mkdir -p "$out"
# git archive gives every file the commit's time, in the tree's order; xz on one thread
# packs the same way every time.
git -C "$clone" archive --format=tar --prefix="bukvolaz-$version/" "$commit" | xz -9 -T1 >"$out/bukvolaz-$version.tar.xz"
cp "$clone"/build/deb/bukvolaz_*_amd64.deb "$out/"
cp "$clone/dist/bukvolaz-$version-windows-x64.zip" "$clone/dist/bukvolaz-$version-setup-x64.exe" "$out/"
cp "$clone/dist/bukvolaz-$version-web.zip" "$clone/dist/bukvolaz-$version.html" \
    "$clone/dist/bukvolaz-lists-$version.html" "$out/"

# The buildinfo: what a rebuild needs to be the same. The packages are those whose files go
# into the release, with all they depend on: what debian/control's Build-Depends name (less
# the tests'), with build-essential and dpkg-dev, for the package; the cross compiler, the
# host's Qt (its tools, and its source for the static Qt), Qt's translations, CMake and Ninja,
# icoutils for the icon, zip and NSIS for the Windows files; emscripten and node for the
# browser's; git and xz for the source.
roots="build-essential dpkg-dev
    $(sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/!p}' "$clone/debian/control" |
        tr ',' '\n' | grep -v '<!nocheck>' | sed 's/[(<].*//')
    g++-mingw-w64-x86-64-posix qt6-base-dev qt6-translations-l10n cmake ninja-build icoutils zip nsis
    emscripten nodejs
    git xz-utils"
{
    echo "Format: 1.0"
    echo "Source: bukvolaz"
    echo "Version: $version"
    echo "Commit: $commit"
    echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    echo "Windows-Static-Qt: $(basename "$qt_prefix")"
    echo "Installed-Build-Depends:"
    # Each installed package reached from the roots through Pre-Depends and Depends: every
    # installed alternative, and every installed provider of a virtual package.
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}:${Architecture} (= ${Version})\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
        LC_ALL=C awk -F'\t' -v roots="$roots" '
        $1 ~ /^.i/ {
            name = $2; sub(/:.*/, "", name)
            entry[name] = entry[name] "\n" $2; depends[name] = depends[name] "," $3
            n = split($4, provided, ",")
            for (i = 1; i <= n; i++) { p = provided[i]; sub(/^ +/, "", p); sub(/ .*$/, "", p); providers[p] = providers[p] " " name }
        }
        END {
            top = split(roots, stack, /[ \n]+/)
            while (top > 0) {
                name = stack[top--]; sub(/:.*/, "", name)
                if (name == "" || seen[name]++) continue
                n = split(providers[name], more, " ")
                for (i = 1; i <= n; i++) stack[++top] = more[i]
                n = split(depends[name], alternatives, /[,|]/)
                for (i = 1; i <= n; i++) { d = alternatives[i]; sub(/^ +/, "", d); sub(/[ (].*$/, "", d); stack[++top] = d }
                if (name in entry) printf "%s", entry[name]
            }
        }' | grep . | LC_ALL=C sort -u | sed '$!s/$/,/; s/^/ /'
} >"$out/bukvolaz-$version.buildinfo"

cmake -DVERSION="$version" -DSOURCE="$clone" -DDIST="$out" -DRC="$clone/build/windows/game/apps/bukvolaz/bukvolaz.rc" \
    -P tests/package/VersionsAgree.cmake
(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "Release $version of $commit in $out:"
cat "$out/SHA256SUMS"
