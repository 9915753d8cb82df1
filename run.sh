#!/usr/bin/env bash
# Builds the program (release), installs it into its application folder and starts it.
#
# The application folder holds the program, its database TOV.mdb and the users' folders. It is
# ${TESSAMERE_HOME}, by default ~/.local/share/tessamere (under $XDG_DATA_HOME when that is set),
# outside the source and build trees: rebuilding or deleting build/ never touches the data. The
# sample database is made there only when there is none; an existing one is never overwritten.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
app="${TESSAMERE_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tessamere}"
./scripts/install.sh build/release "$app"
exec "$app/tessamere" "$@"
