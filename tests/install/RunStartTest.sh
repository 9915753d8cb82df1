#!/usr/bin/env bash
# run.sh configures and builds only when the checkout's sources differ from those of the last
# build that succeeded; with nothing changed it installs and starts the program at once. Run in a
# copy of the scripts in a git checkout of its own, with a stand-in cmake that logs its calls.
# Usage: RunStartTest.sh SOURCE_DIR
set -uo pipefail
src="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

repo="$tmp/checkout"
mkdir -p "$repo/scripts" "$tmp/bin"
cp "$src/run.sh" "$src/.gitignore" "$repo/"
cp "$src"/scripts/*.sh "$repo/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' > "$repo/scripts/deps.sh"   # the packages are not the point here
echo 'int main() { return 0; }' > "$repo/main.cpp"
git() { command git -C "$repo" -c user.name=t -c user.email=t@example.org "$@"; }
git init -q && git add -A && git commit -qm start || { echo "FAIL: cannot make the checkout"; exit 1; }

# The stand-in cmake: a configure or a build is logged; a build writes what the install needs,
# or fails while $tmp/fail exists.
cat > "$tmp/bin/cmake" <<EOS
#!/usr/bin/env bash
echo "\$*" >> "$tmp/cmake.log"
[[ " \$* " == *" --build "* ]] || exit 0
[ ! -e "$tmp/fail" ] || exit 1
out="$repo/build/release"
mkdir -p "\$out"
printf '#!/bin/sh\necho "program started \$*"\n' > "\$out/tessamere"
printf '#!/bin/sh\n: > "\$1"\n' > "\$out/tov-newdb"
chmod +x "\$out/tessamere" "\$out/tov-newdb"
touch "\$out/ZAPH6.HLP" "\$out/schema.sql" "\$out/sample.sql"
EOS
chmod +x "$tmp/bin/cmake"

# start EXPECTED: runs run.sh once and checks that it built (build) or did not (start).
start() {
  local expected="$1" what="$2" out built=start
  : > "$tmp/cmake.log"
  out="$(cd "$tmp" && PATH="$tmp/bin:$PATH" TESSAMERE_HOME="$tmp/app" bash "$repo/run.sh" --from-test 2>&1)"
  local rc=$?
  grep -q -- '--build' "$tmp/cmake.log" && built=build
  [ "$built" = "$expected" ] || fail "$what: expected $expected, got $built: $out"
  if [ "$expected" = start ]; then
    [ ! -s "$tmp/cmake.log" ] || fail "$what: cmake ran without a build: $(cat "$tmp/cmake.log")"
    [[ "$out" == *"Nothing changed since the last build"* ]] || fail "$what: did not say why it did not build: $out"
  fi
  [ "$rc" -eq 0 ] && [[ "$out" == *"program started --from-test"* ]] || fail "$what: the program did not start (rc $rc): $out"
}

# Each case: what the user did (a command in the checkout), then what run.sh must do, then the
# next start with nothing more changed must start at once.
cases=(
  "nothing (the first start)|true|build"
  "nothing changed|true|start"
  "a source only touched|touch main.cpp|start"
  "a source edited|echo '// edited' >> main.cpp|build"
  "the edit undone|git checkout -q main.cpp|build"
  "the edit staged|echo '// staged' >> main.cpp && git add main.cpp|build"
  "the staged edit committed|git commit -qm edit|build"
  "a new source not yet added|echo 'int x;' > new.cpp|build"
  "the new source changed|echo 'int y;' > new.cpp|build"
  "the new source removed|rm new.cpp|build"
  "a file in an ignored build folder|touch build/note.txt|start"
  "a tracked file deleted|git rm -q main.cpp|build"
  "the deleted file back|git checkout -q HEAD -- main.cpp|build"
  "the build folder removed|rm -rf build|build"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what action expected <<<"$c"
  (cd "$repo" && eval "$action") || fail "$what: could not do it"
  start "$expected" "$what"
  [ "$expected" = start ] || start start "$what, then nothing more"
done

# A build that fails leaves no mark: after the change is undone, the next start builds again,
# since the build folder may hold what the failed build made.
echo '// breaks the build' >> "$repo/main.cpp"
touch "$tmp/fail"
out="$(cd "$tmp" && PATH="$tmp/bin:$PATH" TESSAMERE_HOME="$tmp/app" bash "$repo/run.sh" 2>&1)" &&
  fail "a failed build was reported as success: $out"
[[ "$out" != *"program started"* ]] || fail "the program started after a failed build: $out"
rm "$tmp/fail"
(cd "$repo" && git checkout -q main.cpp)
start build "the change undone after a failed build"

# Outside a git checkout there is no state to compare: every start builds.
rm -rf "$repo/.git"
start build "no git checkout"
start build "no git checkout, again"

[ "$failures" -eq 0 ] && echo "run start: all checks passed"
exit "$failures"
