#!/usr/bin/env bash
# Usage: sweep_families_test.sh REPOSITORY
# `make sweep` gives the sweep its families after "--", so that one whose name begins with '-' is
# no option, and after the options and operands of ARGS, or after the "--" that ARGS holds. Reads
# the command that `make -n sweep` would run.
set -uo pipefail
cd "$(realpath "$1")" || exit 1

failed=0
# make's arguments, apart by ; | the words that the sweep must be given
while IFS='|' read -r arguments wanted; do
  IFS=';' read -ra words <<<"$arguments"
  command=$(env -u JOBS -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make -n sweep "${words[@]}" |
    grep -E '/(selected_)?duel sweep' | tr -s ' ')
  given=${command#* sweep}
  given=${given% }
  if [[ $given != "$wanted" ]]; then
    echo "With 'make sweep ${words[*]}': the sweep is given '$given', not '$wanted': $command"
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
