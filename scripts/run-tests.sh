#!/usr/bin/env bash
# Builds the library and runs the whole test suite twice: in the normal build and in
# a build with -fsanitize=address,undefined. Both build everything (library, tests,
# benchmarks, examples) at -O2 with the project's warnings as errors. Any warning,
# failure or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A drawing test that gets no OpenGL context fails here instead of skipping.
export VORLAN_REQUIRE_GL=1

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== normal build =="
run_suite build
echo "== sanitizer build =="
run_suite build-sanitize -DVORLAN_SANITIZE=ON -DVORLAN_BUILD_BENCHMARKS=OFF
echo "== reader fuzzer: build and replay of the seed corpus =="
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVORLAN_WERROR=ON \
  -DVORLAN_FUZZ=ON -DVORLAN_BUILD_TESTS=OFF -DVORLAN_BUILD_BENCHMARKS=OFF -DVORLAN_BUILD_EXAMPLES=OFF
cmake --build build-fuzz -j "$jobs" --target vorlan_reader_fuzzer
# Each seed runs once (no fuzzing); any crash, leak, sanitizer report or broken
# round trip fails. Hostile seeds too large for the repository are generated.
bash fuzz/make-seeds.sh build-fuzz/seeds
(cd build-fuzz && ./fuzz/vorlan_reader_fuzzer -timeout=60 ../tests/data/reader/* ../tests/data/processors/* \
  ../tests/data/roundtrip/*.x3d seeds/*)
echo "== JPEG fuzzer: build and replay of the seed corpus =="
cmake --build build-fuzz -j "$jobs" --target vorlan_jpeg_fuzzer vorlan_jpeg_seeds
# Each seed (made with libjpeg by the seed maker, the hostile shapes too) runs
# once; any crash, leak, sanitizer report or broken round trip fails.
bash fuzz/make-seeds.sh build-fuzz/seeds build-fuzz/jpeg-seeds build-fuzz/fuzz/vorlan_jpeg_seeds
(cd build-fuzz && ./fuzz/vorlan_jpeg_fuzzer -timeout=60 jpeg-seeds/*)
echo "== all tests passed in both builds; the fuzzers replayed their seeds =="
