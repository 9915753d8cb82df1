#!/usr/bin/env bash
# The install step of run.sh: the program goes into the application folder, the sample database
# is made there only when there is none (and the script says so), and a reinstall after a
# rebuild keeps the database and the users' folders as they are.
# Usage: InstallTest.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src="$1"
build="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
app="$tmp/home/tessamere"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out="$("$src/scripts/install.sh" "$build" "$app" 2>&1)" || fail "first install failed: $out"
[[ "$out" == *"made the sample database $app/TOV.mdb"* ]] || fail "first install did not say it made the database: $out"
[ -s "$app/TOV.mdb" ] || fail "no database after the first install"
for f in tessamere tov-newdb ZAPH6.HLP; do [ -e "$app/$f" ] || fail "$f not installed"; done

# Each start names the database once; the note that the user's folders are made at the first
# start shows only while they are not there.
count() { grep -c -- "$1" <<<"$2"; }
[ "$(count "TOV.mdb" "$out")" -eq 1 ] || fail "the first install named the database more than once: $out"
user_folder="$app/$(id -un)"
[[ "$out" == *"Your project, scenario and report files: $user_folder/Project,"* ]] || fail "no user folders named: $out"
[ "$(count "(made at your first start; File > Setup changes them)" "$out")" -eq 1 ] || fail "no first-start note: $out"
mkdir -p "$user_folder/Project"   # the program's first start
out="$("$src/scripts/install.sh" "$build" "$app" 2>&1)" || fail "second install failed: $out"
[ "$(count "TOV.mdb" "$out")" -eq 1 ] || fail "a later install named the database more than once: $out"
[ "$(count "made at your first start" "$out")" -eq 0 ] || fail "a later install said the folders are made: $out"
[[ "$out" == *"Your project, scenario and report files: $user_folder/Project,"* ]] || fail "later install names no folders: $out"

# The user's work: a changed database and a pointer file in the user's folder.
echo "the user's data" > "$app/TOV.mdb"
mkdir -p "$app/jdoe/Project"
echo "Project ID: 1," > "$app/jdoe/Project/Lake.PEV"
before="$(sha256sum "$app/TOV.mdb" "$app/jdoe/Project/Lake.PEV")"

touch "$build/tessamere"   # a rebuild
out="$("$src/scripts/install.sh" "$build" "$app" 2>&1)" || fail "reinstall failed: $out"
[[ "$out" == *"Database: $app/TOV.mdb (kept as it is)"* ]] || fail "reinstall did not say the database was kept: $out"
[ "$before" = "$(sha256sum "$app/TOV.mdb" "$app/jdoe/Project/Lake.PEV")" ] || fail "reinstall changed the user's data"
[ -z "$(find "$app" -maxdepth 1 -name '.*.new')" ] || fail "temporary files left in the application folder"

# The database under another letter case is the program's database too: never replaced.
mv "$app/TOV.mdb" "$app/tov.MDB"
out="$("$src/scripts/install.sh" "$build" "$app" 2>&1)" || fail "install over tov.MDB failed: $out"
[ ! -e "$app/TOV.mdb" ] || fail "a second database was made beside tov.MDB"

# A folder inside the source or build tree is refused before anything is written there.
if "$src/scripts/install.sh" "$build" "$build/app-inside" >/dev/null 2>&1; then
  fail "an application folder inside the build tree was accepted"
fi
[ ! -e "$build/app-inside/TOV.mdb" ] || fail "a database was made inside the build tree"
[ ! -e "$build/app-inside" ] || fail "the refused folder was made"

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit "$failures"
