#!/bin/bash
# `tools/release.sh --verify` against a release recorded on a machine where one package was
# at another version: a copy of a release's buildinfo with that package's version changed,
# and its SHA256SUMS to match, as that machine would have written them. Checked against the
# same release made here (--made), the verify must fail, name the package with both
# versions, and name the files that package goes into and no file it cannot reach.
# Usage: release_verify_names.sh [<release folder>]   (dist/ unless given, as
#        release_reproducible.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/../.."
release=$(realpath -e "${1:-dist}")
buildinfo=$(find "$release" -maxdepth 1 -name 'bukvolaz-*.buildinfo')
version=$(sed -n 's/^Version: //p' "$buildinfo")
deb=$(cd "$release" && ls bukvolaz_*_amd64.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "release_verify_names: $*" >&2
    exit 1
}
tar=bukvolaz-$version.tar.xz zip=bukvolaz-$version-windows-x64.zip setup=bukvolaz-$version-setup-x64.exe
web=bukvolaz-$version-web.zip page=bukvolaz-$version.html teacher=bukvolaz-lists-$version.html

# package | files it goes into, as they are made | files it cannot reach
cases="nsis|$setup|$deb $zip $tar $web $page $teacher
debhelper|$deb|$setup $zip $tar $web $page $teacher
node-jsdom|$deb $zip $setup $web $page $teacher|$tar
git|$tar|$setup $zip $web $page $teacher"
while IFS='|' read -r package goes_into unreached; do
    recorded=$work/$package
    mkdir "$recorded"
    sed "s/^ \($package:[a-z0-9]*\) (= \([^)]*\))/ \1 (= \2+elsewhere)/" "$buildinfo" >"$recorded/$(basename "$buildinfo")"
    cmp -s "$buildinfo" "$recorded/$(basename "$buildinfo")" && fail "the buildinfo records no $package"
    (cd "$recorded" && sed "/ $(basename "$buildinfo")\$/d" "$release/SHA256SUMS" >SHA256SUMS &&
        sha256sum "$(basename "$buildinfo")" >>SHA256SUMS)
    status=0
    tools/release.sh --made "$release" --verify "$recorded" >"$work/$package.out" 2>&1 || status=$?
    [ "$status" = 1 ] || fail "--verify with $package at another version ended with $status: $(cat "$work/$package.out")"
    line=$(grep "^  $package:[a-z0-9]*: .*+elsewhere in the release, " "$work/$package.out") ||
        fail "--verify does not name $package: $(cat "$work/$package.out")"
    [ "$(grep -c '^  ' "$work/$package.out")" = 1 ] ||
        fail "--verify names more than $package: $(grep '^  ' "$work/$package.out")"
    named=" ${line##*here: } "
    for file in $goes_into; do
        [[ $named == *" $file "* ]] || fail "--verify does not name $file with $package: $line"
    done
    for file in $unreached; do
        [[ $named != *" $file "* ]] || fail "--verify names $file, which $package cannot reach: $line"
    done
    grep -q "^$(basename "$buildinfo"): FAILED" "$work/$package.out" ||
        fail "--verify does not say the buildinfo differs: $(cat "$work/$package.out")"
    echo "release_verify_names: $package named, with$named"
done <<<"$cases"
echo "release_verify_names: passed"
