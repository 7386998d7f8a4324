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
#   bukvolaz-<version>.buildinfo            what decides the bytes: the commit and its time,
#                                           the static Qt's key and options, emscripten's
#                                           version, the node modules, the Debian packages
#                                           with their versions, and which files each goes into
#   SHA256SUMS                              the checksums of all eight
# Every time written into them is the commit's (SOURCE_DATE_EPOCH), so that a release
# made again from the same commit, anywhere and at any time, is the same byte for byte
# wherever the packages the buildinfo names are at the same versions.
# Usage: release.sh [--out <folder>] [<commit>]; the folder is dist/ unless given.
#        release.sh [--out <folder> | --made <folder>] --verify <release folder>
# --verify makes again the release that a folder holds, with the release.sh of the commit
# its buildinfo names, as it was made then, and checks it against that folder's SHA256SUMS:
# it says which files match, and for those that do not, which of the recorded packages are
# at other versions here, with the files each goes into. The release made again is left in
# --out's folder if given; with --made, the release already made again in that folder is
# checked instead.
set -euo pipefail
cd "$(dirname "$0")/.."
out=
verify=
made=
while [ $# -gt 0 ]; do
    case $1 in
    --out) out=$(realpath -m "$2") && shift 2 ;;
    --verify) verify=$(realpath -e "$2") && shift 2 ;;
    --made) made=$(realpath -e "$2") && shift 2 ;;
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
    if [ -n "$made" ]; then
        rebuilt=$made
        if ! grep -qx "Commit: $recorded" "$made"/bukvolaz-*.buildinfo; then
            echo "release.sh: $made holds no release of $recorded" >&2
            exit 1
        fi
    else
        # The release made again, by the recorded commit's own release.sh, as it was made
        # then: to --out's folder if given, else a folder of our own.
        rebuilt=${out:-$work/rebuilt}
        git clone --quiet --no-checkout --no-hardlinks . "$work/maker"
        git -C "$work/maker" checkout --quiet --detach "$recorded"
        "$work/maker/tools/release.sh" --out "$rebuilt" "$recorded"
    fi
    echo "Release in $verify, made again from $recorded:"
    if (cd "$rebuilt" && sha256sum -c "$verify/SHA256SUMS"); then
        echo "Every file matches."
        exit 0
    fi
    # A package at another version builds other files, and no project can help that;
    # where every recorded package agrees, the difference is the build's own. Each is named
    # with the files it goes into, as the buildinfo records them (a buildinfo from before it
    # recorded them says none), and every one changes the buildinfo, which lists it.
    echo "Recorded packages at other versions here, and the files they go into:"
    differing=0
    while read -r package version; do
        here=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo "not installed")
        if [ "$here" != "$version" ]; then
            files=$(awk -v package="$package" '
                /^[^ ]/ { listing = /^Package-Files:/; next }
                listing && $1 == package { $1 = ""; print substr($0, 2) }' "$buildinfo")
            echo "  $package: $version in the release, $here here: ${files:-the buildinfo does not say which files}"
            differing=$((differing + 1))
        fi
    done < <(sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \([^ ]*\) (= \([^)]*\)),\?$/\1 \2/p' "$buildinfo")
    # The static Qt is no package: another key is another set of options or toolchain file,
    # which changes the Windows files.
    qt_recorded=$(sed -n 's/^Windows-Static-Qt: //p' "$buildinfo")
    qt_here=$(sed -n 's/^Windows-Static-Qt: //p' "$rebuilt"/bukvolaz-*.buildinfo)
    if [ "$qt_recorded" != "$qt_here" ]; then
        echo "  the static Qt: $qt_recorded in the release, $qt_here here: the Windows zip and installer"
        differing=$((differing + 1))
    fi
    [ "$differing" = 0 ] && echo "  none: the release does not build the same from its commit"
    exit 1
fi

out=${out:-$(pwd)/dist}
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
clone=$work/bukvolaz
# Objects copied, not linked: git checks a hard link against its source, which a file system
# that shuffles its entries (the release check's disorderfs) reports as another file.
git clone --quiet --no-checkout --no-hardlinks . "$clone"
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

# The buildinfo: what a rebuild needs to be the same. First what each file is made with: the
# packages whose files go into it, with all they depend on (made_with's roots, reached
# through Pre-Depends and Depends). The package: what debian/control's Build-Depends name
# (less the tests'), with build-essential and dpkg-dev. The Windows files: the cross
# compiler, the host's Qt (its tools, and its source for the static Qt, whose time is its
# changelog's), Qt's translations, CMake and Ninja, icoutils for the icon, the browser's
# tools for the page template beside the lists, then zip (with the locale it names UTF-8 in)
# or NSIS. The browser's files: emscripten and node, with Debian's jsdom that draws the page.
# The source: git and xz.
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/!p}' "$clone/debian/control" |
    tr ',' '\n' | grep -v '<!nocheck>' | sed 's/[(<].*//' | xargs)
windows="g++-mingw-w64-x86-64-posix qt6-base-dev dpkg-dev qt6-translations-l10n cmake ninja-build icoutils"
windows="$windows emscripten nodejs node-jsdom"
web="cmake ninja-build emscripten nodejs node-jsdom"
deb=$(basename "$clone"/build/deb/bukvolaz_*_amd64.deb)
made_with="bukvolaz-$version.tar.xz: git xz-utils
$deb: build-essential dpkg-dev $build_depends
bukvolaz-$version-windows-x64.zip: $windows zip locales
bukvolaz-$version-setup-x64.exe: $windows nsis
bukvolaz-$version-web.zip: $web zip
bukvolaz-$version.html: $web
bukvolaz-lists-$version.html: $web"
# Each installed package reached from a file's roots, as "package:arch (= version)<tab>file":
# every installed alternative, and every installed provider of a virtual package.
reached=$(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}:${Architecture} (= ${Version})\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
    LC_ALL=C awk -F'\t' -v made_with="$made_with" '
    $1 ~ /^.i/ {
        name = $2; sub(/:.*/, "", name)
        entry[name] = entry[name] "\n" $2; depends[name] = depends[name] "," $3
        n = split($4, provided, ",")
        for (i = 1; i <= n; i++) { p = provided[i]; sub(/^ +/, "", p); sub(/ .*$/, "", p); providers[p] = providers[p] " " name }
    }
    END {
        files = split(made_with, line, "\n")
        for (f = 1; f <= files; f++) {
            file = line[f]; sub(/:.*/, "", file)
            roots = line[f]; sub(/^[^:]*:/, "", roots)
            split("", seen)
            top = split(roots, stack, / +/)
            while (top > 0) {
                name = stack[top--]; sub(/:.*/, "", name)
                if (name == "" || seen[name]++) continue
                n = split(providers[name], more, " ")
                for (i = 1; i <= n; i++) stack[++top] = more[i]
                n = split(depends[name], alternatives, /[,|]/)
                for (i = 1; i <= n; i++) { d = alternatives[i]; sub(/^ +/, "", d); sub(/[ (].*$/, "", d); stack[++top] = d }
                n = split(entry[name], installed, "\n")
                for (i = 2; i <= n; i++) print installed[i] "\t" file
            }
        }
    }' | LC_ALL=C sort -u)
# The node modules the page's build requires, and where node finds them: Debian's, under
# /usr/share/nodejs, whose package and version the list above holds, or else npm's.
jsdom=$(cd "$clone/apps/bukvolaz/web" && NODE_PATH=/usr/share/nodejs node -e 'console.log(require.resolve("jsdom/package.json"))')
if jsdom_package=$(dpkg-query -S "$jsdom" 2>/dev/null); then
    node_modules="jsdom $(node -p "require('$jsdom').version") from ${jsdom_package%%:*}"
else
    node_modules="jsdom $(node -p "require('$jsdom').version") from npm, at $jsdom"
fi
{
    echo "Format: 1.0"
    echo "Source: bukvolaz"
    echo "Version: $version"
    echo "Commit: $commit"
    echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    # The static Qt's cache: the host Qt's version and a key of the options it was built
    # with, which follow, and of packaging/windows/mingw-w64-x86_64.cmake.
    echo "Windows-Static-Qt: $(basename "$qt_prefix")"
    echo "Windows-Static-Qt-Options:"
    sed 's/^/ /' "$clone/build/windows/static-qt-options.txt"
    echo "Emscripten-Version: $(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')"
    echo "Node-Modules: $node_modules"
    echo "Installed-Build-Depends:"
    cut -f1 <<<"$reached" | LC_ALL=C sort -u | sed '$!s/$/,/; s/^/ /'
    # Which files each of those packages goes into: where one is at another version, these
    # are the files that may come out otherwise.
    echo "Package-Files:"
    LC_ALL=C awk -F'\t' '
        { sub(/ \(= .*/, "", $1) }
        $1 != last { if (last != "") print " " last files; last = $1; files = "" }
        { files = files " " $2 }
        END { print " " last files }' <<<"$reached"
} >"$out/bukvolaz-$version.buildinfo"

cmake -DVERSION="$version" -DSOURCE="$clone" -DDIST="$out" -DRC="$clone/build/windows/game/apps/bukvolaz/bukvolaz.rc" \
    -P tests/package/VersionsAgree.cmake
(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "Release $version of $commit in $out:"
cat "$out/SHA256SUMS"
