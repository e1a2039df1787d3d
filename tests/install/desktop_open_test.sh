#!/usr/bin/env bash
# A saved game opens from the desktop after cmake --install: installed into a prefix (no
# DESTDIR), the prefix's desktop caches are up to date, so with the prefix's share folder among
# the desktop's data folders and its bin folder on the PATH (as ~/.local/share and ~/.local/bin
# are) a saved game is the game's type, not another program's ".sav", and the game is the
# program that opens it. Staged with DESTDIR (as a package
# is built), no cache is written among the staged files.
#   desktop_open_test.sh BUILD_DIR MAKE_SAVED_GAME
set -euo pipefail
build="$1"
make_saved_game="$2"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

prefix="$scratch/prefix"
env -u DESTDIR cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$scratch/install.log")"
"$make_saved_game" "$scratch/Battle.sav"

mkdir -p "$scratch/home"
export HOME="$scratch/home" XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS=/usr/share \
       XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" PATH="$prefix/bin:$PATH"
grep -qx "application/x-grimhollow-saved-game=grimhollow.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
  fail "the prefix's desktop cache does not name the game for saved games"
type="$(gio info -a standard::content-type "$scratch/Battle.sav" | sed -n 's/^ *standard::content-type: //p')"
[ "$type" = application/x-grimhollow-saved-game ] || fail "an installed game's saved game is $type"
opener="$(gio mime application/x-grimhollow-saved-game)"
grep -q "^Default application for .application/x-grimhollow-saved-game.: grimhollow.desktop$" <<<"$opener" ||
  fail "no program opens a saved game: $opener"

stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$scratch/staged.log" 2>&1 ||
  fail "the staged install failed: $(cat "$scratch/staged.log")"
[ -e "$stage/usr/share/applications/grimhollow.desktop" ] || fail "nothing was staged"
caches="$(cd "$stage" && find . -name mimeinfo.cache -o -name mime.cache -o -path '*/mime/application' | sort)"
[ -z "$caches" ] || fail "the staged install holds the desktop's caches: $caches"
echo "a saved game opens with grimhollow.desktop from $prefix; nothing cached under DESTDIR"
