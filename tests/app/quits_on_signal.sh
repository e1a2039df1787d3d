#!/usr/bin/env bash
# The game ends by itself, promptly and cleanly, when it is sent SIGTERM, SIGINT or SIGHUP, whatever
# window is up: by default the scenario manager (10 s after start-up); the caller may name how
# long to wait and the game's arguments. The argument DAMAGED_SAVE stands for a saved game that
# cannot be loaded, whose message box is then up from start-up on; PIPE_SAVE for a named pipe
# named like a saved game, which must be refused at once rather than waited on.
#   quits_on_signal.sh GAME_EXECUTABLE SIGNAL [SECONDS [GAME_ARGUMENT...]]
set -u
game="$1"
signal="$2"
wait_seconds="${3:-10}"
shift $(( $# < 3 ? $# : 3 ))
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
arguments=()
for argument in "$@"; do
  if [ "$argument" = DAMAGED_SAVE ]; then
    argument="$scratch/Damaged.sav"
    head -c 1000 /dev/urandom >"$argument"
  elif [ "$argument" = PIPE_SAVE ]; then
    argument="$scratch/Pipe.sav"
    mkfifo "$argument"
  fi
  arguments+=("$argument")
done
"$game" "${arguments[@]}" >/dev/null 2>&1 &
pid=$!
sleep "$wait_seconds"
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the game ended before it was signalled"
  exit 1
fi
kill "-$signal" "$pid"
# It ends within 2 s on an idle machine; 10 s leaves room for a machine busy with other builds
# while still telling an ending game from one that hangs on.
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
      echo "the game ended with status $status after SIG$signal"
      exit 1
    fi
    exit 0
  fi
  sleep 0.1
done
echo "the game still runs 10 s after SIG$signal"
kill -KILL "$pid"
exit 1
