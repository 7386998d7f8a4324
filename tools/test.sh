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
    export LSAN_OPTIONS="suppressions=$(pwd)/tests/common/lsan.supp:print_suppressions=0"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" $web
cmake --build "$build" -j "$(nproc)"
# As many tests at once as the machine has cores, a window tier counted as two (PROCESSORS):
# it waits on a real window manager or compositor, which a machine loaded past its cores
# answers too late. Not by the load average, which counts what else runs on the machine
# and would hold every test back for as long as that runs.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
