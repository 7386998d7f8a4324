#!/bin/sh
# Everything the browser's edition compiles unchanged, compiled as its toolchain would:
# Debian's emscripten, whose C++ library lacks the ranges algorithms, std::views and
# std::format. The core, the window, its spoken notes and the framework's own headers
# and sources; syntax only, so that it takes seconds.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh emscripten

headers=$(mktemp --suffix=.cpp)
trap 'rm -f "$headers"' EXIT INT TERM
for header in src/framework/*.h; do
    echo "#include \"$(pwd)/$header\"" >>"$headers"
done
printf '%s\n' src/game/*.cpp src/wordlists/*.cpp src/framework/*.cpp src/Unit1.cpp \
    src/Spoken.cpp "$headers" |
    xargs -P "$(nproc)" -n 1 em++ -std=c++20 -Wall -Wextra -Wshadow -Werror -fsyntax-only -Isrc
echo "the browser's toolchain compiles the core, the window and the framework's headers"
