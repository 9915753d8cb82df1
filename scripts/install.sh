#!/usr/bin/env bash
# install.sh BUILD_DIR APP_DIR: installs the program built in BUILD_DIR into the application
# folder APP_DIR (the program's folder: its database TOV.mdb and the users' folders live there).
# The program files are replaced; the database and the users' folders are never touched. When
# APP_DIR holds no database, the sample database is made there, and the script says so. It names
# the database once, and the user's folders (saying they are made at the first start while they
# are not there yet).
set -euo pipefail
build="$1"
app="$2"
src="$(cd "$(dirname "$0")/.." && pwd)"

app="$(realpath -m "$app")"
build_real="$(cd "$build" && pwd -P)"
case "$app/" in
  "$src/"* | "$build_real/"*)
    echo "The application folder $app is inside the source or build tree: deleting or rebuilding" >&2
    echo "them would lose the data. Choose another folder (TESSAMERE_HOME=/path ./run.sh)." >&2
    exit 2 ;;
esac
mkdir -p "$app"

# Each file is copied beside its place and renamed over it, so that a running copy of the
# program is never overwritten in place.
put() {
  local from="$1" mode="$2" name
  name="$(basename "$from")"
  install -m "$mode" "$from" "$app/.$name.new"
  mv -f "$app/.$name.new" "$app/$name"
}
put "$build/tessamere" 0755
put "$build/tov-newdb" 0755
put "$build/ZAPH6.HLP" 0644
put "$build/schema.sql" 0644
put "$build/sample.sql" 0644

# The program finds "TOV.mdb" whatever the letter case of the name.
existing="$(find "$app" -maxdepth 1 -iname 'TOV.mdb' -print -quit)"
if [ -n "$existing" ]; then
  echo "Database: $existing (kept as it is)"
else
  "$app/tov-newdb" "$app/TOV.mdb" >/dev/null   # its errors still show
  echo "No database in $app: made the sample database $app/TOV.mdb"
fi

# Where the user's files go: a folder named after the logon name, which the program makes at the
# user's first start (its Setup window can point the three elsewhere later).
user_folder="$app/$(id -un)"
echo "Your project, scenario and report files: $user_folder/Project, $user_folder/Scenario and $user_folder/Report"
[ -d "$user_folder" ] || echo "  (made at your first start; File > Setup changes them)"
