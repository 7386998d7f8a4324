#!/bin/sh
# Everything the browser's edition compiles unchanged, compiled as its toolchain would:
# Debian's emscripten, whose C++ library lacks the ranges algorithms, std::views and
# std::format. The core, the list wing, the window, its spoken notes and the framework's
# own headers and sources; syntax only, so that it takes seconds.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh emscripten

headers=$(mktemp --suffix=.cpp)
trap 'rm -f "$headers"' EXIT INT TERM
for header in src/framework/*.h; do
    echo "#include \"$(pwd)/$header\"" >>"$headers"
done
for header in src/lists/*.h; do
    echo "#include \"$(pwd)/$header\"" >>"$headers"
done
lists=$(ls src/lists/*.cpp | grep -v '_win\.cpp$')
printf '%s\n' src/game/*.cpp src/wordlists/*.cpp $lists src/framework/*.cpp src/Unit1.cpp \
    src/Spoken.cpp apps/bukvolaz-lists/CommandLine.cpp "$headers" |
    xargs -P "$(nproc)" -n 1 em++ -std=c++20 -Wall -Wextra -Wshadow -Werror -fsyntax-only -Isrc -Isrc/lists \
    -DBUKVOLAZ_VERSION='"0"'
echo "the browser's toolchain compiles the core, the list wing, the window and the framework's headers"
