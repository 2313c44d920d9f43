#!/usr/bin/env bash
# Usage: sweep_families_test.sh REPOSITORY
# `make sweep` gives the sweep its families after "--", so that one whose name begins with '-' is
# no option, and after the options and operands of ARGS, or after the "--" that ARGS holds. Runs
# make in a small project whose programs record the words that they are given.
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/make_project.sh"
make_project "$(realpath "$1")" "$dir"

failed=0
# make's arguments, apart by ; | the words that the sweep must be given
while IFS='|' read -r arguments wanted; do
  IFS=';' read -ra words <<<"$arguments"
  if ! command=$(make_words sweep "${words[@]}"); then
    echo "$command"
    failed=1
    continue
  fi
  mapfile -t command <<<"$command"
  given=
  for word in "${command[@]:2}"; do given+=" $word"; done
  if [[ $given != "$wanted" ]]; then
    echo "With 'make sweep ${words[*]}': the sweep is given '$given', not '$wanted'"
    failed=1
  fi
done <<'CASES'
|
FAMILY=-lead| -- -lead
FAMILY=aesir -lead;ARGS=--rounds 2| --rounds 2 -- aesir -lead
FAMILY=-lead;ARGS=--rounds 2 -- 12345| --rounds 2 -- 12345 -lead
FAMILY=-lead;ARGS=12345;JOBS=2| --jobs 2 12345 -- -lead
ARGS=-- -lead| -- -lead
CASES
exit $failed
