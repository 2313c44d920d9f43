#!/usr/bin/env bash
# Usage: sweep_jobs_test.sh REPOSITORY
# JOBS, given on make's command line or in the environment, limits a sweep's threads as it does the
# build's processes, unless ARGS gives the sweep's own --jobs; not given, the sweep keeps its own
# default. Reads the command that `make -n sweep` would run.
set -uo pipefail
cd "$(realpath "$1")" || exit 1

# The command of the sweep itself, for these words before make and these after it.
sweep_command() {
  local before=$1
  shift
  # shellcheck disable=SC2086
  env -u JOBS -u MAKEFLAGS -u MAKELEVEL -u MFLAGS $before make -n sweep "$@" |
    grep -E '/(selected_)?duel sweep'
}

failed=0
# environment | make's arguments, apart by ; | the --jobs that the sweep must be given, or none
while IFS='|' read -r environment arguments wanted; do
  IFS=';' read -ra words <<<"$arguments"
  command=$(sweep_command "$environment" "${words[@]}")
  given=$(grep -oE -- '--jobs [0-9]+' <<<"$command" | tr '\n' ' ')
  given=${given% }
  if [[ $given != "$wanted" ]]; then
    echo "With '$environment' and 'make sweep ${words[*]}': gives '${given:-no --jobs}'," \
      "not '${wanted:-no --jobs}': $command"
    failed=1
  fi
done <<'CASES'
|FAMILY=aesir|
JOBS=3|FAMILY=aesir|--jobs 3
|JOBS=3|--jobs 3
JOBS=5|JOBS=2|--jobs 2
JOBS=3|ARGS=--rounds 2|--jobs 3
|JOBS=3;ARGS=--rounds 2 --jobs 2|--jobs 2
JOBS=3|FAMILY=aesir;ARGS=--jobs 1|--jobs 1
CASES
exit $failed
