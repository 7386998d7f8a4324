#!/bin/bash
# Makes the release of HEAD, then has `tools/release.sh --verify` make it again and check it
# against the first one's SHA256SUMS and buildinfo, as anyone checking a download would. The
# second build differs from the first in all a release must not depend on, as the
# reproducible-builds project varies it: the folders of the clone and the build, the
# wall-clock time, the time zone, the language, the umask, the number of processors, the user
# and group, the home folder, the host and domain names, the kernel as uname gives it, address
# space randomisation, and the order in which folders list their entries. For each file that
# differs, diffoscope tells where.
# The first release stays in dist/ (or the folder given), for the tests that follow.
# Usage: release_reproducible.sh [<folder>]
set -euo pipefail
cd "$(dirname "$0")/../.."
first=$(realpath -m "${1:-dist}")
tools/install-deps.sh diffoscope-minimal disorderfs
tools/russian-locale.sh

(umask 022 && TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 tools/release.sh --out "$first")

# The second builder: a user and group of its own, with its own home.
builder=bukvolaz-rebuilder
id -u "$builder" >/dev/null 2>&1 || useradd --create-home --user-group --shell /bin/bash "$builder"
home=$(getent passwd "$builder" | cut -d: -f6)
# Its files, under a folder that lists its entries in a shuffled order. It gets what a
# verifier has: the repository, and the published SHA256SUMS and buildinfo.
place=$(mktemp -d)
chmod 755 "$place"
mkdir "$place/files" "$place/shuffled"
disorderfs --multi-user=yes --shuffle-dirents=yes "$place/files" "$place/shuffled" >/dev/null
trap 'fusermount -u "$place/shuffled"; rm -rf "$place"' EXIT
shuffled=$place/shuffled
git clone --quiet . "$shuffled/bukvolaz"
git -C "$shuffled/bukvolaz" checkout --quiet --detach "$(git rev-parse HEAD)"
mkdir "$shuffled/published" "$shuffled/tmp"
cp "$first/SHA256SUMS" "$first"/bukvolaz-*.buildinfo "$shuffled/published/"
chown -R "$builder:" "$place/files"
# The static Qt is built once per machine: the builder reads the one already made, from
# its own home, without a way to change it.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/bukvolaz
setpriv --reuid="$builder" --regid="$builder" --init-groups mkdir -p "$home/.cache/bukvolaz"
# The first build has all the processors it is given; the second one of them.
cpus=$(taskset -pc $$ | sed 's/.*: //')
one_cpu=${cpus%%[-,]*}

verified=0
(
    umask 077
    export TZ=Asia/Vladivostok LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 TMPDIR=$shuffled/tmp \
        HOME=$home USER=$builder LOGNAME=$builder
    unset XDG_CACHE_HOME
    unshare --mount --uts --propagation private sh -euc '
        mount --bind -o ro "$1" "$2/.cache/bukvolaz"
        hostname rebuilder && domainname bukvolaz.example
        shift 2 && exec "$@"' sh "$cache" "$home" \
        taskset -c "$one_cpu" setarch "$(uname -m)" --uname-2.6 --addr-no-randomize \
        setpriv --reuid="$builder" --regid="$builder" --init-groups \
        sh -euc 'echo "The second build: $(id -un):$(id -gn) in $HOME on $(hostname).$(domainname)," \
            "kernel $(uname -r), $(nproc) processor(s), umask $(umask), TZ $TZ, $LC_ALL"; exec "$@"' sh \
        "$shuffled/bukvolaz/tools/release.sh" --out "$shuffled/rebuilt" --verify "$shuffled/published"
) || verified=$?

if [ "$verified" != 0 ]; then
    while read -r _ file; do
        cmp -s "$first/$file" "$shuffled/rebuilt/$file" ||
            diffoscope --text - "$first/$file" "$shuffled/rebuilt/$file" | head -n 200 || true
    done <"$first/SHA256SUMS"
    echo "release_reproducible: the release made again differs" >&2
    exit 1
fi
echo "release_reproducible: the release made again is the same:"
cat "$first/SHA256SUMS"
