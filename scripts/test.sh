#!/usr/bin/env bash
# Builds from scratch and runs every test, then the C++ tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes each target for a minute.
# The main build inflates gzip input with ISA-L, the sanitizer build with zlib
# alone, so the tests pass on both inflaters; the fuzz build (ISA-L) compares
# the two byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh clang libclang-rt-14-dev python3-biopython

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# The real assembler files: ORBISK_FIXTURES, else ../shared/fixtures/ace.
# Without them the tests that read them are reported skipped.
fixtures=$(realpath -m "${ORBISK_FIXTURES:-../shared/fixtures/ace}")
[ -d "$fixtures" ] ||
  echo "No real assembler files at $fixtures: the tests that read them are skipped (README.md, Test data)."

rm -rf build/test build/asan build/fuzz
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISK_WERROR=ON -DORBISK_ISAL=ON \
      -DORBISK_FIXTURES="$fixtures"
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBISK_SANITIZE=ON -DORBISK_WERROR=ON \
      -DORBISK_JAVA=OFF -DORBISK_BENCH=OFF -DORBISK_ISAL=OFF -DORBISK_FIXTURES="$fixtures"
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -L cpp

# A minute of fuzzing per target: the stream, the quality attach, the whole Java road,
# the whole-file readers, an assembly written with WriteAce and read back, and
# contig edits.
ORBISK_FIXTURES=$fixtures scripts/fuzz.sh 60
