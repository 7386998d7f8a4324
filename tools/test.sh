#!/bin/sh
# Installs what is missing, builds everything and runs every test.
# With --sanitize, builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# stopping at the first error. With BUKVOLAZ_WEB=OFF in the environment, leaves the
# browser's edition out.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh

build=build/test
flags=""
web=${BUKVOLAZ_WEB:+-DBUKVOLAZ_WEB=$BUKVOLAZ_WEB}
if [ "${1:-}" = "--sanitize" ]; then
    build=build/sanitize
    # The browser's edition has no sanitizers; the plain run tests it.
    web=-DBUKVOLAZ_WEB=OFF
    flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" $web
cmake --build "$build" -j "$(nproc)"
# A test starts only while the machine has a core to spare: the window tiers wait on a real
# window manager and compositors, which a machine loaded past its cores answers too late.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --test-load "$(nproc)"
