#!/usr/bin/env bash
# One installed game a player: a second start naming a saved game while the game runs hands the
# file to the running game and ends at once with status 0; the running game opens it.
#   hand_over_test.sh BUILD_DIR MAKE_SAVED_GAME
set -euo pipefail
build="$1"
make_saved_game="$2"

scratch="$(mktemp -d)"
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$scratch/home" && mkdir -m 700 "$scratch/run"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
       XDG_CACHE_HOME="$scratch/home/.cache" XDG_RUNTIME_DIR="$scratch/run" \
       QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="grimhollow.savedgame.info=true"
game="$prefix/bin/grimhollow"
"$make_saved_game" "$scratch/Battle.sav"

# The running game: it takes a picture and ends after the file has come and been opened.
"$game" --grab "$scratch/first.png" --grab-delay 9000 2>"$scratch/first.log" &
first=$!
for _ in $(seq 100); do
  [ -S "$scratch/run/grimhollow.socket" ] && break
  kill -0 "$first" 2>/dev/null || fail "the first game ended: $(cat "$scratch/first.log")"
  sleep 0.1
done
[ -S "$scratch/run/grimhollow.socket" ] || fail "the running game does not listen in XDG_RUNTIME_DIR"

# The second start: from another folder, with a relative name, as a file manager may give it.
status=0
(cd "$scratch" && timeout 20 "$game" Battle.sav 2>"$scratch/second.log") || status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$scratch/second.log")"
kill -0 "$first" 2>/dev/null || fail "the running game ended"
! grep -q '^grimhollow.savedgame:' "$scratch/second.log" || fail "the second start ran a game of its own: $(cat "$scratch/second.log")"

status=0
wait "$first" || status=$?
first=""
[ "$status" = 0 ] || fail "the running game ended with status $status: $(cat "$scratch/first.log")"
[ "$(grep '^grimhollow.savedgame:' "$scratch/first.log")" = "grimhollow.savedgame: opened the saved game $scratch/Battle.sav" ] ||
  fail "the running game did not open the handed-over file: $(cat "$scratch/first.log")"
[ ! -e "$scratch/run/grimhollow.socket" ] || fail "the socket outlived the game"
echo "the second start handed $scratch/Battle.sav to the running game"
