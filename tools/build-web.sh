#!/bin/bash
# Makes the browser edition's two release files in dist/, from this tree:
#   bukvolaz-<version>-web.zip  a folder for any static web server: the page, its program
#                               and its lists as files beside it, which a school may replace;
#   bukvolaz-<version>.html     one self-contained file, lists inside, that plays opened
#                               straight from disk, offline;
#   bukvolaz-lists-<version>.html  the teacher's page, one file too, opened from disk or a
#                               site: a teacher's words become the class's page, the ten
#                               lists or the package for Moodle, with nothing installed.
#                               It is in the zip's folder as bukvolaz-lists.html as well.
# Every time in them is SOURCE_DATE_EPOCH's; when unset, the last commit's in a clone, and
# in a source archive (git archive, a release's .tar.xz), which has no history, the time its
# files carry, which is the commit's.
# With --template <file>, writes only the page template that the list tool fills, to <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the browser's build needs: no Qt, no browsers, no screen reader.
tools/install-deps.sh --only cmake ninja-build emscripten nodejs node-jsdom zip
root=$(pwd)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -e .git ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(find . \( -path ./build -o -path ./dist -o -name node_modules \) -prune -o \
                                 -type f -printf '%T@\n' | sort -n | tail -n 1 | cut -d. -f1)
    fi
fi
build=build/web-release
# emscripten's optimiser runs under node and needs Debian's acorn on node's path.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$build" -j "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ "${1:-}" = --template ]; then
    cp "$build/apps/bukvolaz/web/bukvolaz-page-template.html" "$2"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=bukvolaz-$version-web
stage=$work/$name
mkdir -p "$stage/licenses"
cp "$build"/apps/bukvolaz/web/page/* "$stage/"
cp "$build/apps/bukvolaz-lists/web/bukvolaz-lists.html" "$stage/"
cp LICENSE "$stage/licenses/LICENSE.txt"
cp data/LICENSE-*.txt "$stage/licenses/"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
find "$stage" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +

mkdir -p dist
rm -f dist/bukvolaz-*-web.zip dist/bukvolaz-*.html
# In a fixed order, with no owners or extra times, and the DOS times in UTC; the names are
# all ASCII.
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$root/dist/$name.zip")
cp "$build/apps/bukvolaz/web/bukvolaz.html" "dist/bukvolaz-$version.html"
cp "$build/apps/bukvolaz-lists/web/bukvolaz-lists.html" "dist/bukvolaz-lists-$version.html"
touch -d "@$SOURCE_DATE_EPOCH" "dist/bukvolaz-$version.html" "dist/bukvolaz-lists-$version.html"
echo "Made dist/$name.zip, dist/bukvolaz-$version.html and dist/bukvolaz-lists-$version.html"
