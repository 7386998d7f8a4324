#!/bin/sh
# Installs what is missing, builds the game and starts it with the bundled word lists.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/play --target bukvolaz
# The game reads its lists from the current folder.
cd data
exec ../build/play/apps/bukvolaz/bukvolaz
