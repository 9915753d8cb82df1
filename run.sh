#!/usr/bin/env bash
# Builds the program (release), installs it into its application folder and starts it.
#
# The application folder holds the program, its database TOV.mdb and the users' folders. It is
# ${TESSAMERE_HOME}, by default ~/.local/share/tessamere (under $XDG_DATA_HOME when that is set),
# outside the source and build trees: rebuilding or deleting build/ never touches the data. The
# sample database is made there only when there is none; an existing one is never overwritten.
# The program finds the same folder when it is started directly from build/release.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts/ccache-env.sh
jobs="$(nproc)"

echo "Checking the packages the build needs..."
./scripts/deps.sh

if command -v ccache >/dev/null 2>&1; then
  echo "Configuring the release build in build/release (compiler cache: ccache)..."
else
  echo "Configuring the release build in build/release (no compiler cache installed)..."
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null

echo "Building with $jobs jobs (a first build takes some minutes; later ones only rebuild what changed)..."
cmake --build build/release -j"$jobs"

app="${TESSAMERE_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tessamere}"
echo "Installing the program into $app..."
# It names the database and the user's folders.
./scripts/install.sh build/release "$app"
echo "Starting $app/tessamere"
exec "$app/tessamere" "$@"
