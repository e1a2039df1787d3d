#!/usr/bin/env bash
# The game ends by itself, promptly and cleanly, when it is sent SIGTERM or SIGINT after
# start-up (the scenario manager is up by then).
#   quits_on_signal.sh GAME_EXECUTABLE SIGNAL
set -u
game="$1"
signal="$2"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$game" >/dev/null 2>&1 &
pid=$!
sleep 10
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the game ended before it was signalled"
  exit 1
fi
kill "-$signal" "$pid"
for _ in $(seq 30); do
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
echo "the game still runs 3 s after SIG$signal"
kill -KILL "$pid"
exit 1
