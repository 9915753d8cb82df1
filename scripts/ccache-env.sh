# Sourced by run.sh and test.sh. With ccache installed, builds of any clone or build folder share
# one cache: paths below the checkout are hashed relative to it, and the precompiled headers'
# timestamps and macro set do not stop a hit.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
