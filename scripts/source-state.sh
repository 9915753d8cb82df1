#!/usr/bin/env bash
# source-state.sh: prints one line that names the state of the checkout's sources exactly: the
# commit, the changes to tracked files (staged or not) and the untracked files that are not
# ignored, by their names and contents. A build of two states sees the same sources only when the
# lines are equal; a file only touched prints the same line. Fails, printing nothing, outside a
# git checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
head="$(git rev-parse --verify -q HEAD)" || exit 1
changes="$(git diff HEAD --binary --no-ext-diff --no-textconv | sha256sum)" || exit 1
untracked="$(git ls-files -z --others --exclude-standard | LC_ALL=C sort -z |
             xargs -0 -r sha256sum -- | sha256sum)" || exit 1
echo "${head} ${changes%% *} ${untracked%% *}"
