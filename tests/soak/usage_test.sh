#!/usr/bin/env bash
# grimhollow-soak --help prints its usage on standard output and ends with status 0; an option
# it does not know prints the usage on standard error, one without its value says so, and both
# end with status 2.
#   usage_test.sh SOAK_EXECUTABLE
set -u
soak="$1"
usage="usage: grimhollow-soak [--scenario NAME] [--seed S] [--inputs N] [--reload-every R] [--script FILE] [--from POSITION.replay] [--game-inputs G] [--long] [--computer A|B]"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
# expect ARGUMENTS STATUS STDOUT_FIRST_LINE STDERR_FIRST_LINE
expect() {
  local arguments="$1" status="$2" out="$3" err="$4"
  # shellcheck disable=SC2086
  "$soak" $arguments >"$scratch/out" 2>"$scratch/err"
  local got=$?
  local got_out got_err
  got_out="$(head -n 1 "$scratch/out")"
  got_err="$(head -n 1 "$scratch/err")"
  if [ "$got" -ne "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
    echo "grimhollow-soak $arguments: status $got (expected $status)"
    echo "  standard output: '$got_out' (expected '$out')"
    echo "  standard error: '$got_err' (expected '$err')"
    failed=1
  fi
}
expect "--help" 0 "$usage" ""
expect "-h" 0 "$usage" ""
expect "--bogus" 2 "" "$usage"
expect "--seed" 2 "" "grimhollow-soak: --seed takes a value"
expect "--computer C" 2 "" "$usage"
exit "$failed"
