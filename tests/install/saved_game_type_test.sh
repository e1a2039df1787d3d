#!/usr/bin/env bash
# The desktop knows a saved game: with the game's type added to the system's types, a file the
# game saved is "application/x-grimhollow-saved-game" by its name and, without the name, by its
# first bytes; another program's ".sav" (an SPSS data file) keeps its own type, and a file that
# only begins with the version word is not taken for one. Asked both of GLib (GNOME and the
# like) and of File::MimeInfo (what xdg-mime asks outside a desktop). And the desktop entry is
# valid and opens such files.
#   saved_game_type_test.sh SOURCE_DIR MAKE_SAVED_GAME
set -euo pipefail
source_dir="$1"
make_saved_game="$2"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

desktop-file-validate "$source_dir/assets/desktop/grimhollow.desktop" || fail "the desktop entry is not valid"
grep -qx "MimeType=application/x-grimhollow-saved-game;" "$source_dir/assets/desktop/grimhollow.desktop" ||
  fail "the desktop entry does not open saved games"

mkdir -p "$scratch/data/mime/packages"
cp "$source_dir/assets/desktop/grimhollow-mime.xml" "$scratch/data/mime/packages/grimhollow.xml"
update-mime-database "$scratch/data/mime"
export XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS="$scratch/data:/usr/share"

"$make_saved_game" "$scratch/Battle.sav"
cp "$scratch/Battle.sav" "$scratch/Battle"
printf '$FL2@(#) SPSS DATA FILE' >"$scratch/survey.sav"
head -c 200 /dev/zero >>"$scratch/survey.sav"
printf '\xa6\x00' >"$scratch/Other"
head -c 200 /dev/zero >>"$scratch/Other"

glib_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
mimeinfo_type() { mimetype --brief "$1"; }
for type_of in glib_type mimeinfo_type; do
  [ "$($type_of "$scratch/Battle.sav")" = application/x-grimhollow-saved-game ] ||
    fail "$type_of: a saved game is $($type_of "$scratch/Battle.sav")"
  [ "$($type_of "$scratch/Battle")" = application/x-grimhollow-saved-game ] ||
    fail "$type_of: a saved game without its ending is $($type_of "$scratch/Battle")"
  [ "$($type_of "$scratch/survey.sav")" = application/x-spss-sav ] ||
    fail "$type_of: an SPSS file is $($type_of "$scratch/survey.sav")"
  [ "$($type_of "$scratch/Other")" != application/x-grimhollow-saved-game ] ||
    fail "$type_of: a file that only begins with the version word is taken for a saved game"
done
grep -q "Grimhollow Document" "$scratch/data/mime/application/x-grimhollow-saved-game.xml" ||
  fail "the type is not named Grimhollow Document"
echo "saved games are application/x-grimhollow-saved-game, SPSS files keep theirs"
