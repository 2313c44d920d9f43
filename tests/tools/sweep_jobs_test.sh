#!/usr/bin/env bash
# Usage: sweep_jobs_test.sh REPOSITORY
# JOBS, given on make's command line or in the environment, limits a sweep's threads as it does the
# build's processes, unless ARGS gives the sweep's own --jobs; not given, the sweep keeps its own
# default. Runs make in a small project whose programs record the words that they are given.
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/make_project.sh"
make_project "$(realpath "$1")" "$dir"

# The words of the sweep, on one line, for this environment and these words after make.
sweep_command() {
  local command
  read -ra environment <<<"$1"
  shift
  command=$(make_words sweep "$@") || { echo "$command"; return 1; }
  tr '\n' ' ' <<<"$command"
}

failed=0
# environment | make's arguments, apart by ; | the --jobs that the sweep must be given, or none
while IFS='|' read -r environment arguments wanted; do
  IFS=';' read -ra words <<<"$arguments"
  if ! command=$(sweep_command "$environment" "${words[@]}"); then
    echo "$command"
    failed=1
    continue
  fi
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
