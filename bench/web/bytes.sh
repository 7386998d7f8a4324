#!/bin/sh
# Bytes over the wire for the browser edition, gzipped as a web server sends them: the page
# with the program's script inside, the program's code, and the lists, each and in all; the
# one-file page beside, and what the installable site adds.
# Usage: bench/web/bytes.sh [<build folder>]; the folder is build/test unless given.
set -eu
web=${1:-build/test}/web/apps/bukvolaz/web
total=0
raw=0
row() { printf '%-28s %8d bytes, %7d gzipped\n' "$1" "$2" "$3"; }
for file in index.html bukvolaz.wasm 3.txt 4.txt 5.txt 6.txt 7.txt 8.txt 9.txt 10.txt 11.txt 12.txt; do
    size=$(wc -c <"$web/page/$file")
    packed=$(gzip -9 -n -c "$web/page/$file" | wc -c)
    total=$((total + packed))
    raw=$((raw + size))
    row "$file" "$size" "$packed"
done
row "in all, over the wire" "$raw" "$total"
# What an installed page fetches once more, after the start: its manifest, icons and worker.
for file in manifest.webmanifest bukvolaz.png bukvolaz.svg sw.js; do
    row "$file" "$(wc -c <"$web/page/$file")" "$(gzip -9 -n -c "$web/page/$file" | wc -c)"
done
row "bukvolaz.html, one file" "$(wc -c <"$web/bukvolaz.html")" "$(gzip -9 -n -c "$web/bukvolaz.html" | wc -c)"
