#!/bin/bash
# Makes the release of HEAD twice and checks that both are the same byte for byte. The two
# runs differ in all a release must not depend on: the folders of the clone and the build
# (release.sh clones afresh each time), the wall-clock time, the time zone, the language and
# the umask. For each file that differs, diffoscope tells where.
# The first release stays in dist/ (or the folder given), for the tests that follow.
# Usage: release_reproducible.sh [<folder>]
set -euo pipefail
cd "$(dirname "$0")/.."
first=$(realpath -m "${1:-dist}")
tools/install-deps.sh diffoscope-minimal
tools/russian-locale.sh
second=$(mktemp -d)
trap 'rm -rf "$second"' EXIT

(umask 022 && TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 tools/release.sh --out "$first")
(umask 077 && TZ=Asia/Vladivostok LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 tools/release.sh --out "$second")

if ! diff -u "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    while read -r _ file; do
        cmp -s "$first/$file" "$second/$file" || diffoscope --text - "$first/$file" "$second/$file" | head -n 200 || true
    done <"$first/SHA256SUMS"
    echo "release_reproducible: the two releases differ" >&2
    exit 1
fi
echo "release_reproducible: both releases are the same:"
cat "$first/SHA256SUMS"
