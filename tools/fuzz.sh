#!/bin/sh
# Fuzzes the word-list reader, the line store and the draw with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, for the given number of seconds
# (60 unless told), starting from the seed lists in fuzz/corpus:
#
#   tools/fuzz.sh [seconds]
#
# Builds with clang in build/fuzz. At the end libFuzzer prints its figures: the
# executions done (stat::number_of_executed_units) and the coverage reached (cov:
# code edges, ft: features). An input that breaks anything is kept in build/fuzz and
# the script fails.
set -eu
cd "$(dirname "$0")/.."
# libFuzzer comes with clang's run-time libraries.
tools/install-deps.sh clang-14 libclang-rt-14-dev
seconds=${1:-60}
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DBUKVOLAZ_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_drawword

# Inputs found on the way go to a scratch folder: the seeds in the tree stay as they are.
# Every path is absolute, since the target works in a folder of its own.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
"$(pwd)/$build/fuzz/fuzz_drawword" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$(pwd)/$build/" "$found" "$(pwd)/fuzz/corpus"
