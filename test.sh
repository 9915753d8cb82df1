#!/usr/bin/env bash
# Runs every test headless twice:
#   1. built with AddressSanitizer and UndefinedBehaviorSanitizer (Debug), every test program;
#   2. built as the program ships (Release, no sanitizers), every test program again, each in
#      shuffled order, so that tests depending on their order or on what the optimiser does show.
# The shuffle seed is printed; TOV_TEST_SEED=<seed> ./test.sh runs the same order again.
# Arguments are passed to both ctest runs (e.g. -R walkthrough).
#
# On a machine with fewer than 4 cores a cold run of both builds would not finish within the 90
# minutes a CI run has, so only the sanitizer build and run are made there, and the script says
# so. TOV_TEST_BUILDS=both (or sanitize, or release) chooses the builds on any machine.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts/ccache-env.sh
. ./scripts/build-dir.sh
./scripts/deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

builds="${TOV_TEST_BUILDS:-}"
if [ -z "$builds" ]; then
  builds=both
  if [ "$jobs" -lt 4 ]; then
    builds=sanitize
    echo "LEFT OUT: the Release build and shuffled run. This machine has $jobs cores, and both builds from"
    echo "a cold start would take it past 90 minutes; the sanitizer build and run cover every test."
    echo "TOV_TEST_BUILDS=both ./test.sh runs both."
  fi
fi
case "$builds" in
  both | sanitize | release) ;;
  *) echo "TOV_TEST_BUILDS is both, sanitize or release, not '$builds'" >&2; exit 2 ;;
esac

summary=""
if [ "$builds" != release ]; then
  started=$SECONDS
  # Line tables are all a sanitizer report needs (file and line of every frame); full debug
  # information doubles the objects and the links. The benchmarks are built with the Release
  # configuration below, where they are meant to run.
  tov_configure build/test -DCMAKE_BUILD_TYPE=Debug -DTOV_SANITIZE=ON -DTOV_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
  cmake --build build/test -j"$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/test --output-on-failure -j"$jobs" "$@"
  summary="Sanitizer build and run: $((SECONDS - started)) s"
fi

if [ "$builds" != sanitize ]; then
  started=$SECONDS
  seed="${TOV_TEST_SEED:-$((RANDOM % 99999 + 1))}"
  echo "Release build, every test program in shuffled order: seed ${seed} (TOV_TEST_SEED=${seed} ./test.sh repeats it)"
  tov_configure build/test-release -DCMAKE_BUILD_TYPE=Release -DTOV_SANITIZE=OFF -DTOV_BENCH=ON
  cmake --build build/test-release -j"$jobs"
  GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" \
    ctest --test-dir build/test-release --output-on-failure -j"$jobs" "$@"
  summary="${summary:+$summary; }Release build and shuffled run (seed ${seed}): $((SECONDS - started)) s"
fi

echo "$summary"
[ "$builds" = both ] || echo "Left out on this machine: the $([ "$builds" = sanitize ] && echo Release || echo sanitizer) build and its run."
