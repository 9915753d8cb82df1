# Sourced by run.sh and test.sh. tov_configure DIR [cmake options...] configures the build folder
# DIR with Ninja. A folder made earlier with another generator (the Makefiles that were used
# before) cannot be configured again with Ninja: it is emptied and made anew, the compiler cache
# keeping the rebuild short.
tov_configure() {
  local dir="$1"
  shift
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "$dir was made with another generator: making it anew with Ninja"
    rm -rf "$dir"
  fi
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}
