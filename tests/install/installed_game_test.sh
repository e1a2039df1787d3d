#!/usr/bin/env bash
# The installed game keeps its data read-only and the player's files in his own folders:
# installs the build into a temporary prefix, makes the prefix read-only, and starts the
# installed program three times with a temporary HOME and XDG folders:
#   1. no arguments: the player's Configuration.ini (a copy of the installed defaults) and Save
#      folder appear under XDG_CONFIG_HOME and XDG_DATA_HOME;
#   2. a saved game in the player's Save folder, quick-saved (Ctrl+S) once it plays: the game
#      found its data (it opened the file) and wrote the save back there;
#   3. the Hex Dot option switched: written to the player's Configuration.ini.
# After all three the prefix is byte for byte what was installed, and the player's folders hold
# exactly those files.
#   installed_game_test.sh BUILD_DIR MAKE_SAVED_GAME
set -euo pipefail
build="$1"
make_saved_game="$2"

scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for installed in bin/grimhollow share/grimhollow/Configuration.ini share/grimhollow/Graphics/Terrain.png \
                 share/grimhollow/Graphics/grimhollow.png share/grimhollow/Sound share/grimhollow/Scenarios \
                 share/applications/grimhollow.desktop share/mime/packages/grimhollow.xml \
                 share/icons/hicolor/48x48/apps/grimhollow.png share/icons/hicolor/256x256/apps/grimhollow.png \
                 share/icons/hicolor/48x48/mimetypes/application-x-grimhollow-saved-game.png \
                 share/metainfo/invalid.grimhollow.Grimhollow.metainfo.xml share/man/man6/grimhollow.6.gz \
                 share/doc/grimhollow/README.md share/doc/grimhollow/changelog.gz share/doc/grimhollow/copyright; do
  [ -e "$prefix/$installed" ] || fail "$installed is not installed"
done
[ -n "$(ls "$prefix/share/grimhollow/Scenarios")" ] || fail "no scenario is installed"
# Every installed entry is a file or a folder of its own: a link would point into the build
# machine's trees, which the player's machine does not have.
links="$(cd "$prefix" && find . -type l -printf '%p -> %l\n')"
[ -z "$links" ] || fail "symbolic links are installed: $links"
[ ! -e "$prefix/share/grimhollow/Save" ] || fail "a Save folder is installed"
desktop-file-validate "$prefix/share/applications/grimhollow.desktop" || fail "the desktop entry is not valid"
# The software centres' listing: valid, and naming the desktop entry installed beside it.
if command -v appstreamcli >/dev/null; then
  appstream_report="$(appstreamcli validate-tree --no-net "$prefix" 2>&1)" ||
    fail "the AppStream file is not valid: $appstream_report"
fi
# The manual page reads without a warning of the formatter.
if command -v man >/dev/null; then
  man_warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/grimhollow.6.gz" 2>&1 >/dev/null)"
  [ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
fi

chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before="$(snapshot)"

home="$scratch/home"
mkdir -p "$home" && mkdir -m 700 "$scratch/run"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$scratch/run" \
       QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="grimhollow.savedgame.info=true"
settings="$XDG_CONFIG_HOME/grimhollow/Configuration.ini"
saves="$XDG_DATA_HOME/grimhollow/Save"
game="$prefix/bin/grimhollow"
cd "$scratch"

# 1. The first start.
"$game" --grab "$scratch/first.png" 2>"$scratch/first.log" || fail "the first start ended with $?: $(cat "$scratch/first.log")"
[ -s "$scratch/first.png" ] || fail "no picture of the first start"
cmp -s "$settings" "$prefix/share/grimhollow/Configuration.ini" || fail "the player's settings are not the installed defaults"
[ -w "$settings" ] || fail "the player's settings are not writable"
[ -d "$saves" ] || fail "no Save folder in $XDG_DATA_HOME"

# 2. A saved game of the player's, opened and saved again.
"$make_saved_game" "$saves/Battle.sav"
inode_before="$(stat -c %i "$saves/Battle.sav")"
"$game" --grab "$scratch/game.png" --grab-delay 11000 --command 57603 --command-delay 9000 "$saves/Battle.sav" \
  2>"$scratch/game.log" || fail "the game with a saved game ended with $?: $(cat "$scratch/game.log")"
grep -qxF "grimhollow.savedgame: opened the saved game $saves/Battle.sav" "$scratch/game.log" ||
  fail "the installed game did not open the saved game: $(cat "$scratch/game.log")"
[ "$(stat -c %i "$saves/Battle.sav")" != "$inode_before" ] || fail "Ctrl+S did not write the saved game"
[ "$(stat -c %s "$saves/Battle.sav")" = 1488846 ] || fail "the saved game written has the wrong length"

# 3. An option switched: Hex Dot.
grep -qx "HexDot=No" "$settings" || fail "the defaults do not start with HexDot=No"
"$game" --grab "$scratch/option.png" --command 32841 2>"$scratch/option.log" || fail "the option run ended with $?"
grep -qx "HexDot=Yes" "$settings" || fail "Hex Dot was not written to the player's settings: $(cat "$settings")"

# The player's folders hold his settings and his saved game, nothing else (caches aside); the
# prefix is as installed.
written="$(cd "$home" && find . -type f -not -path './.cache/*' | sort | tr '\n' ' ')"
[ "$written" = "./.config/grimhollow/Configuration.ini ./.local/share/grimhollow/Save/Battle.sav " ] ||
  fail "the game wrote other files than its settings and the save: $written"
[ "$(snapshot)" = "$before" ] || fail "the installed files changed: $(diff <(echo "$before") <(snapshot) | head)"
leftovers="$(cd "$scratch" && ls | tr '\n' ' ')"
[ "$leftovers" = "first.log first.png game.log game.png home option.log option.png prefix run " ] ||
  fail "the game wrote beside its working folder: $leftovers"
echo "the installed game read its data from $prefix/share/grimhollow and wrote only under $home"
