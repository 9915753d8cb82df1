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
. ./scripts/build-dir.sh
jobs="$(nproc)"

echo "Checking the packages the build needs..."
./scripts/deps.sh

# The build folder keeps the state of the sources it was last built from (scripts/source-state.sh):
# when the checkout is still exactly that state, there is nothing to configure or build. The mark
# is taken away before a build and written only after one that succeeded, with the state read
# before it started, so that a failed build or a change made during it is built next time.
state="$(./scripts/source-state.sh 2>/dev/null || true)"
built_from=build/release/source-state
if [ -n "$state" ] && [ -x build/release/tessamere ] && [ "$(cat "$built_from" 2>/dev/null)" = "$state" ]; then
  echo "Nothing changed since the last build in build/release: starting it without configuring or building."
else
  rm -f "$built_from"
  if command -v ccache >/dev/null 2>&1; then
    echo "Configuring the release build in build/release (compiler cache: ccache)..."
  else
    echo "Configuring the release build in build/release (no compiler cache installed)..."
  fi
  tov_configure build/release -DCMAKE_BUILD_TYPE=Release -DTOV_TESTS=OFF -DTOV_BENCH=OFF

  echo "Building with $jobs jobs (a first build takes some minutes; later ones only rebuild what changed)..."
  cmake --build build/release -j"$jobs"
  [ -z "$state" ] || echo "$state" > "$built_from"
fi

app="${TESSAMERE_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tessamere}"
echo "Installing the program into $app..."
# It names the database and the user's folders.
./scripts/install.sh build/release "$app"
echo "Starting $app/tessamere"
exec "$app/tessamere" "$@"
