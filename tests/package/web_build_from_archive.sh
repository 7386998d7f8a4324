#!/bin/bash
# tools/build-web.sh in the source archive of the commit checked out here, as a release's
# .tar.xz unpacks: no .git, every file at the commit's time. It makes the files a clone of
# the same commit makes, byte for byte: without SOURCE_DATE_EPOCH, from the files' own
# time, and with it given.
set -euo pipefail
cd "$(dirname "$0")/../.."
commit=$(git rev-parse HEAD)
when=$(git log -1 --format=%ct "$commit")
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
mkdir "$place/archive"
git archive --format=tar "$commit" | tar -x -C "$place/archive"
git clone --quiet --no-local . "$place/clone"
git -C "$place/clone" checkout --quiet --detach "$commit"

# The same build, SOURCE_DATE_EPOCH as the caller's environment leaves it: unset.
build() { (unset SOURCE_DATE_EPOCH && "$1/tools/build-web.sh"); }
build "$place/clone"
build "$place/archive"
differs=0
compare() {
    for file in "$place/clone/dist"/*; do
        if ! cmp "$file" "$place/archive/dist/$(basename "$file")"; then
            echo "$(basename "$file") from the archive differs from the clone's ($1)" >&2
            differs=1
        fi
    done
}
compare "the time from the files"
[ "$(ls "$place/archive/dist" | wc -l)" -eq 3 ] || { echo "the archive made: $(ls "$place/archive/dist")" >&2; exit 1; }
SOURCE_DATE_EPOCH=$when "$place/archive/tools/build-web.sh"
compare "SOURCE_DATE_EPOCH=$when"
[ "$differs" -eq 0 ] && echo "The archive of $commit builds the clone's web files, byte for byte"
exit "$differs"
