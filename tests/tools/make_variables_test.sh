#!/usr/bin/env bash
# Usage: make_variables_test.sh REPOSITORY
# The Makefile's variables reach the programs, the configure step and the tests as data: a value
# that the shell would run as a command is given as words, and runs nothing. ARGS and CMAKE_ARGS
# are split into words as the shell splits them, quotes grouping them. A FILTER that matches no
# test fails the run, with and without a selection. Runs make in a small project whose programs
# record the words that they are given.
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/make_project.sh"
make_project "$(realpath "$1")" "$dir"

failed=0
# Each value below that the shell would run makes a file F, in the project or in its build folder.
ran() {
  if [[ -n $(find "$project" -name F -print -delete) ]]; then
    echo "make $*: a value ran as a command."
    failed=1
  fi
}

# make's arguments, apart by | | the program that it runs and the words it gives it, apart by |
while IFS=$'\t' read -r arguments wanted; do
  IFS='|' read -ra words <<<"$arguments"
  given=$(make_words "${words[@]}")
  ran "${words[@]}"
  if [[ $given != "${wanted//|/$'\n'}" ]]; then
    echo "make ${words[*]}: runs, one word a line, not ${wanted}:"
    echo "$given"
    failed=1
  fi
done <<'CASES'
sweep|FAMILY=$(touch F)	selected_duel|sweep|--|$(touch|F)
sweep|FAMILY=a "b c"|ARGS=--rounds 2; touch F	selected_duel|sweep|--rounds|2;|touch|F|--|a|b c
run|PRESET=dev|ARGS=--quiet; touch F	duel|play|--quiet;|touch|F
run|PRESET=dev|ARGS=--cards "my cards" x\ y '`touch F`'	duel|play|--cards|my cards|x y|`touch F`
bench|PRESET=dev|ARGS=$(touch F) '$(touch F)'	duel_bench|$(touch|F)|$(touch F)
run|PRESET=dev|ARGS=$(shell touch F) ${F} $$	duel|play|$(shell|touch|F)|${F}|$$
run|ARGS=$(PRESET) x|PRESET=dev	duel|play|$(PRESET)|x
CASES

# The configure step: a value that runs nothing, and words that reach the cache as they are.
make_in_project build PRESET=dev 'CMAKE_ARGS=; touch F' >/dev/null 2>&1
ran build "CMAKE_ARGS=; touch F"
make_in_project build PRESET='dev; touch F' >/dev/null 2>&1
ran build "PRESET=dev; touch F"
# A PRESET is a preset's name, never a path, so that no build folder is made outside build/, nor
# one in build/ for a name that is no preset's. JOBS is a number. Each is refused with one line.
while IFS='|' read -r variable value; do
  value=${value/\/tmp/$dir}
  rm -rf "$project/build"
  if make_in_project build PRESET=dev "$variable=$value" >"$dir/log" 2>&1 ||
    [[ -n $(find "$dir" -name away -print) || -e $project/build ]] ||
    [[ $(<"$dir/log") != *"$variable is "*", not '$value'."* ]]; then
    echo "make build $variable=$value passes, makes a build folder or says no line of it:"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
PRESET|../../away
PRESET|/tmp/away
PRESET|-dev
PRESET|nosuch
PRESET|base
JOBS|abc
JOBS|0
JOBS|2 -v
CASES
words=(build PRESET=dev "CMAKE_ARGS=-DSEEN=\"a b\" -DOTHER='\$(touch F)'")
if ! make_in_project "${words[@]}" >"$dir/log" 2>&1; then
  echo "make ${words[*]} does not configure:"
  cat "$dir/log"
  failed=1
elif [[ $(<"$project/build/dev/configured") != $'a b\n$(touch F)' ]]; then
  echo "make ${words[*]} configures with, one value a line:"
  cat "$project/build/dev/configured"
  failed=1
fi
ran "${words[@]}"

# make expands no value that it is given, on its command line or in the environment, and so runs
# none: each variable, given a '$(shell ...)', to each target that takes it.
for variable in PRESET FAMILY ONLY FILTER ARGS CMAKE_ARGS JOBS ALL ASAN_OPTIONS UBSAN_OPTIONS; do
  for target in test sweep format; do
    make_in_project "$target" "$variable=\$(shell touch F)" >/dev/null 2>&1
    ran "$target" "$variable=\$(shell touch F)"
    environment=("$variable=\$(shell touch F)")
    make_in_project "$target" >/dev/null 2>&1
    ran "$target" "with $variable=\$(shell touch F) in the environment"
    environment=()
  done
done

# A quote that is not closed is refused, and nothing runs.
rm -f "$project/words"
if make_in_project sweep 'ARGS=--rounds "2; touch F' >"$dir/log" 2>&1 || [[ -e $project/words ]] ||
  [[ $(<"$dir/log") != *'ARGS has a quote that is not closed: --rounds "2; touch F'* ]]; then
  echo "make sweep with a quote in ARGS that is not closed runs, or fails without saying so:"
  cat "$dir/log"
  failed=1
fi
ran sweep 'ARGS=--rounds "2; touch F'

# make's arguments, apart by | | whether the run passes
while IFS=$'\t' read -r arguments passes; do
  IFS='|' read -ra words <<<"$arguments"
  make_in_project test "${words[@]}" >"$dir/log" 2>&1
  status=$?
  ran test "${words[@]}"
  if [[ $passes == yes && $status != 0 ]]; then
    echo "make test ${words[*]} fails:"
    cat "$dir/log"
    failed=1
  elif [[ $passes == no ]] && [[ $status == 0 || $(<"$dir/log") != *"No test matches FILTER="* ]]
  then
    echo "make test ${words[*]}, which matches no test, passes, or fails without saying so:"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
FILTER=Kept.*	yes
FILTER=Gone.*	no
ONLY=tests.cpp|FILTER=Kept.*	yes
ONLY=tests.cpp|FILTER=x'; echo '	no
ONLY=tests.cpp|FILTER=x'; touch F; echo '	no
ONLY=tests.cpp|FILTER=Gone.*	no
CASES
exit $failed
