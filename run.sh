#!/usr/bin/env bash
# Builds the program (release) and starts it; makes the sample database on the first run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
if [ ! -e build/release/TOV.mdb ]; then
  build/release/tov-newdb build/release/TOV.mdb
fi
exec build/release/tessamere "$@"
