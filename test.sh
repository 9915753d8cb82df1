#!/usr/bin/env bash
# Runs every test headless twice:
#   1. built with AddressSanitizer and UndefinedBehaviorSanitizer (Debug), every test program;
#   2. built as the program ships (Release, no sanitizers), every test program again, each in
#      shuffled order, so that tests depending on their order or on what the optimiser does show.
# The shuffle seed is printed; TOV_TEST_SEED=<seed> ./test.sh runs the same order again.
# Arguments are passed to both ctest runs (e.g. -R walkthrough).
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts/ccache-env.sh
./scripts/deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

started=$SECONDS
# Line tables are all a sanitizer report needs (file and line of every frame); full debug
# information doubles the objects and the links. The benchmarks are built with the Release
# configuration below, where they are meant to run.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTOV_SANITIZE=ON -DTOV_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/test -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/test --output-on-failure -j"$jobs" "$@"
sanitized=$((SECONDS - started))

started=$SECONDS
seed="${TOV_TEST_SEED:-$((RANDOM % 99999 + 1))}"
echo "Release build, every test program in shuffled order: seed ${seed} (TOV_TEST_SEED=${seed} ./test.sh repeats it)"
cmake -S . -B build/test-release -DCMAKE_BUILD_TYPE=Release -DTOV_SANITIZE=OFF -DTOV_BENCH=ON >/dev/null
cmake --build build/test-release -j"$jobs"
GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" \
  ctest --test-dir build/test-release --output-on-failure -j"$jobs" "$@"
released=$((SECONDS - started))

echo "Sanitizer build and run: ${sanitized} s; Release build and shuffled run (seed ${seed}): ${released} s"
