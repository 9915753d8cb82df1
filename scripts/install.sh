#!/usr/bin/env bash
# install.sh BUILD_DIR APP_DIR: installs the program built in BUILD_DIR into the application
# folder APP_DIR (the program's folder: its database TOV.mdb and the users' folders live there).
# The program files are replaced; the database and the users' folders are never touched. When
# APP_DIR holds no database, the sample database is made there, and the script says so.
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
  "$app/tov-newdb" "$app/TOV.mdb"
  echo "No database in $app: made the sample database $app/TOV.mdb"
fi
