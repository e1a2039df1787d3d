#!/usr/bin/env bash
# What a player has built before installing: the game target alone, as scripts/play builds it
# (scripts/build --game), in a build folder of its own that the install tests install from
# (cmake --install, cpack). That folder is TOP/build, TOP holding links to the entries of the
# source's top: the sources lie at the same place relative to the build folder as they do for
# the calling build, so the compiler cache, whose paths are relative to TOP, serves its objects.
#   game_target_build.sh SOURCE_DIR TOP [CONFIGURE_ARGUMENT ...]
set -euo pipefail
source_dir="$1"
top="$2"
shift 2

mkdir -p "$top"
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
  [ -e "$entry" ] || continue
  name="$(basename "$entry")"
  case "$name" in build*|.git|.cache) continue ;; esac
  ln -sfn "$entry" "$top/$name"
done
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
GRIMHOLLOW_BUILD_DIR="$top/build" "$top/scripts/build" --game "$@"
