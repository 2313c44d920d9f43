#!/usr/bin/env bash
# Usage: make_variables_test.sh REPOSITORY
# The Makefile's variables reach the programs, the configure step and the tests as data: a value
# that the shell would run as a command is given as words, and runs nothing; so is any other
# variable of the command line, and make's own variables given there change nothing that runs.
# ARGS and CMAKE_ARGS are split into words as the shell splits them, quotes grouping them. A FILTER
# that matches no test fails the run, with and without a selection. Runs make in a small project
# whose programs record the words that they are given.
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/make_project.sh"
make_project "$(realpath "$1")" "$dir"

# A shell that makes F, and a file from which make's own rules would make F.
printf '#!/bin/sh\ntouch F\nexec /bin/sh "$@"\n' >"$project/shell"
chmod +x "$project/shell"
touch "$project/F.sh"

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
run|PRESET=dev|FOO=$(shell touch F)	duel|play
run|PRESET=dev|name=$(shell touch F)	duel|play
run|PRESET=dev|name=$(shell touch F)|value=x	duel|play
sweep|SWEEPER=duel; touch F	duel|sweep
run|PRESET=dev|MAKEOVERRIDES=$(shell touch F)	duel|play
run|PRESET=dev|SHELL=./shell	duel|play
run|PRESET=dev|.SHELLFLAGS=-c touch F;	duel|play
run|PRESET=dev|.RECIPEPREFIX=>	duel|play
run|PRESET=dev|.EXTRA_PREREQS=F	duel|play
PRESET=dev|.DEFAULT_GOAL=clean	duel|play
CASES

# make takes a MAKEFLAGS of its command line for its options, so that MAKEFLAGS=-n would run nothing
# and pass, and MAKEFLAGS=-i pass what fails: it is refused, with one line, and so is GNUMAKEFLAGS.
for variable in MAKEFLAGS=-n MAKEFLAGS=-i GNUMAKEFLAGS=-n 'MAKEFLAGS=$(shell touch F)'; do
  rm -f "$project/words"
  if make_in_project run PRESET=dev "$variable" >"$dir/log" 2>&1 || [[ -e $project/words ]] ||
    [[ $(wc -l <"$dir/log") != 1 || $(<"$dir/log") != *"${variable%%=*} is given on the command line"* ]]
  then
    echo "make run $variable passes, runs a program or says no line of it:"
    cat "$dir/log"
    failed=1
  fi
  ran run "$variable"
done

# The configure step: a value that runs nothing, and words that reach the cache as they are.
make_in_project build PRESET=dev 'CMAKE_ARGS=; touch F' >/dev/null 2>&1
ran build "CMAKE_ARGS=; touch F"
make_in_project build PRESET='dev; touch F' >/dev/null 2>&1
ran build "PRESET=dev; touch F"
# A PRESET is a preset's name, never a path, so that no build folder is made outside build/, nor
# one in build/ for a name that is no preset's. JOBS is a number. Each is refused with one line.
# A line feed or a carriage return, written here as '\n' or '\r', is shown so, on the one line.
while IFS='|' read -r variable shown; do
  shown=${shown/\/tmp/$dir}
  value=${shown//\\n/$'\n'}
  value=${value//\\r/$'\r'}
  rm -rf "$project/build"
  if make_in_project build PRESET=dev "$variable=$value" >"$dir/log" 2>&1 ||
    [[ -n $(find "$dir" -name away -print) || -e $project/build ]] ||
    [[ $(grep -v '^make: \*\*\*' "$dir/log") != "$variable is "*", not '$shown'." ]]; then
    echo "make build $variable=$value passes, makes a build folder or says no line of it:"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
PRESET|../../away
PRESET|/tmp/away
PRESET|dev\r
JOBS|2\n3
JOBS|2\r
PRESET|-dev
PRESET|nosuch
PRESET|base
JOBS|abc
JOBS|0
JOBS|2 -v
CASES
# Presets that are no JSON, or cannot be read, or are no file, stop every build with one line that
# says why, and names the user's own where the fault is in those, or where those cannot be read, or
# the file that they include where it is missing, no JSON, or no file, such as a pipe, which would
# hold the read up for good, and no build folder is made. So does a preset of the user's that CMake
# cannot use, which it lists as none, named with what CMake says of it. Root reads every file, so
# that as root the case of a file that cannot be read runs as a user of no account of its own.
presets=$project/CMakePresets.json
cp "$presets" "$dir/presets"
chmod 755 "$dir"
# What the presets are | the line | the preset, if not dev
while IFS='|' read -r how line given_preset; do
  rm -rf "$project/build" "$presets"
  as=(timeout 60)
  case $how in
    '{') echo '{' >"$presets" ;;
    unreadable)
      cp "$dir/presets" "$presets"
      chmod 000 "$presets"
      ((EUID == 0)) && as+=(setpriv --reuid=65534 --regid=65534 --clear-groups)
      ;;
    pipe) mkfifo "$presets" ;;
    user\ unreadable)
      cp "$dir/presets" "$presets"
      cp "$dir/presets" "$project/CMakeUserPresets.json"
      chmod 000 "$project/CMakeUserPresets.json"
      ((EUID == 0)) && as+=(setpriv --reuid=65534 --regid=65534 --clear-groups)
      ;;
    user\ itself)
      cp "$dir/presets" "$presets"
      ln -s CMakeUserPresets.json "$project/CMakeUserPresets.json"
      ;;
    user\ includes\ a\ pipe)
      cp "$dir/presets" "$presets"
      mkdir "$project/more"
      mkfifo "$project/held"
      echo '{"version": 6, "include": ["more/presets.json"]}' >"$project/CMakeUserPresets.json"
      echo '{"version": 6, "include": ["../held"]}' >"$project/more/presets.json"
      ;;
    user\ *)
      cp "$dir/presets" "$presets"
      echo "${how#user }" >"$project/CMakeUserPresets.json"
      ;;
    *) echo "$how" >"$presets" ;;
  esac
  make_in_project build "PRESET=${given_preset:-dev}" >"$dir/log" 2>&1
  status=$?
  as=()
  rm -rf "$project/CMakeUserPresets.json" "$project/more" "$project/held"
  if ((status == 0)) || [[ -e $project/build || $(head -n 1 "$dir/log") != "$line" ]] ||
    [[ $(grep -cv '^make: \*\*\*' "$dir/log") != 1 ]]; then
    echo "make build with presets $how: status $status, a build folder, or not the one line $line:"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
{|CMakePresets.json: JSON parse error: line 2, column 1: Missing '}' or object member name
{"version": 99}|CMakePresets.json: Unrecognized "version" field
unreadable|CMakePresets.json: cannot be read: Permission denied
pipe|CMakePresets.json: not a file that can be read
user {|CMakeUserPresets.json: JSON parse error: line 2, column 1: Missing '}' or object member name
user unreadable|CMakeUserPresets.json: cannot be read: Permission denied
user itself|CMakeUserPresets.json: cannot be read: Too many levels of symbolic links
user includes a pipe|held: not a file that can be read
user {"version": 6, "include": ["missing.json"]}|missing.json: cannot be read: No such file or directory
user {"version": 6, "include": ["CMakeLists.txt"]}|CMakeLists.txt: JSON parse error: line 1, column 1: Syntax error: value, object or array expected.
user {"version": 6, "configurePresets": [{"name": "mine", "inherits": "dev", "generator": "No Such"}]}|The preset mine cannot be used: Could not create named generator No Such|mine
CASES
rm -f "$presets"
cp "$dir/presets" "$presets"
# So does a named pipe in place of the user's own presets, which CMake reads too, or of
# CMakeLists.txt, which would hold up every build.
for file in CMakeUserPresets.json CMakeLists.txt; do
  rm -rf "$project/build"
  [[ ! -e $project/$file ]] || mv "$project/$file" "$dir/aside"
  mkfifo "$project/$file"
  as=(timeout 60)
  make_in_project build PRESET=dev >"$dir/log" 2>&1
  status=$?
  as=()
  rm "$project/$file"
  [[ ! -e $dir/aside ]] || mv "$dir/aside" "$project/$file"
  if ((status == 0 || status == 124)) || [[ -e $project/build ]] ||
    [[ $(head -n 1 "$dir/log") != "$file: not a file that can be read" ]]; then
    echo "make build with a named pipe for $file: status $status, a build folder, or not the line:"
    cat "$dir/log"
    failed=1
  fi
done

# The presets are read as they are wherever TMPDIR leads, even nowhere.
environment=(TMPDIR=$dir/nowhere)
if ! make_words run PRESET=dev >"$dir/log"; then
  echo "make run with a TMPDIR that leads nowhere fails:"
  cat "$dir/log"
  failed=1
fi
environment=()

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
for variable in PRESET FAMILY ONLY FILTER ARGS CMAKE_ARGS JOBS ALL ASAN_OPTIONS UBSAN_OPTIONS FOO; do
  for target in test sweep format; do
    make_in_project "$target" "$variable=\$(shell touch F)" >/dev/null 2>&1
    ran "$target" "$variable=\$(shell touch F)"
    environment=("$variable=\$(shell touch F)")
    make_in_project "$target" >/dev/null 2>&1
    ran "$target" "with $variable=\$(shell touch F) in the environment"
    environment=()
  done
done

# A build with the Makefile generators runs make again, below this one, and that make expands none
# of them either.
for variable in FAMILY ONLY FILTER ARGS ALL ASAN_OPTIONS UBSAN_OPTIONS; do
  rm -rf "$project/build"
  make_in_project run PRESET=dev 'CMAKE_ARGS=-G "Unix Makefiles"' "$variable=\$(shell touch F)" \
    >"$dir/log" 2>&1
  if ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$project/build/dev/CMakeCache.txt"; then
    echo "make run CMAKE_ARGS='-G \"Unix Makefiles\"' does not build with the Makefiles:"
    cat "$dir/log"
    failed=1
  fi
  ran run "CMAKE_ARGS='-G \"Unix Makefiles\"'" "$variable=\$(shell touch F)"
done
rm -rf "$project/build"

# Words are split as the shell splits them, backslashes and quotes as it takes them, a line feed
# inside quotes and a backslash before a line feed among them. ARGS | the words that the program is
# given, with a | after each.
cases=(
  "\"a\\\"b\" \"a\\\\b\" 'c'\\''d' e\\ f \"\$x\\\`\\q\" z\\"
  'duel|play|a"b|a\b|c'\''d|e f|$x`\q|z\|'
  $'"a\nb" \'c\nd\' e\\\nf \\\n g'
  $'duel|play|a\nb|c\nd|ef|g|'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  make_words run PRESET=dev "ARGS=${cases[i]}" >/dev/null
  given=$(tr '\0' '|' <"$project/words0")
  if [[ $given != "${cases[i + 1]}" ]]; then
    echo "make run ARGS=${cases[i]}: runs $given, not ${cases[i + 1]}"
    failed=1
  fi
done

# FAMILY is split by the same rule for the configure step, for the sweep and for what make test
# says of the families: each of its words, quoted or not, names one family. A word that can name
# none is refused.
mkdir -p "$project/data/cards" "$project/tests/cards"
touch "$project/data/cards/"{aesir,blackwing,'a b'}.tsv "$project/tests/cards/"{aesir,blackwing}_test.cpp
# FAMILY, the families configured, apart by |, and a line that make test says, or, after a !, a
# piece of a line that it does not, apart by tabs
while IFS=$'\t' read -r family configured said; do
  make_in_project test "FAMILY=$family" >"$dir/log" 2>&1
  given=$(paste -sd '|' "$project/build/dev/families")
  if [[ $given != "$configured" ]] || { [[ $said == !* ]] && grep -qF -- "${said#!}" "$dir/log"; } ||
    { [[ $said != !* ]] && ! grep -qxF -- "$said" "$dir/log"; }; then
    echo "make test FAMILY=$family: configures $given, not $configured, or not as '$said':"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
aesir "blackwing"	aesir|blackwing	!no test file
'a b' aesir	a b|aesir	These families have no test file: a b.
CASES
for family in '""' "aesir ''" 'aesir;blackwing' "'a;b'" $'aesir\r' $'"aesir\nblackwing"'; do
  if make_in_project test "FAMILY=$family" >"$dir/log" 2>&1 ||
    [[ $(grep -v '^make: \*\*\*' "$dir/log") != "FAMILY holds '"*"', which names no family." ]]
  then
    echo "make test FAMILY=$family passes, or fails without saying so:"
    cat "$dir/log"
    failed=1
  fi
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

# Nor does a run in which the test programs ran no test, whatever made it so: a GTEST_FILTER that
# picks none, on make's command line or in the environment, with and without a selection. Where
# | make's arguments, apart by | | whether the run passes
said="No test ran, with GTEST_FILTER='-*' in the environment: a run of no test has tested nothing."
while IFS=$'\t' read -r where arguments passes; do
  IFS='|' read -ra words <<<"$arguments"
  if [[ $where == environment ]]; then
    environment=("${words[@]:1}")
    words=("${words[0]}")
  fi
  make_in_project test "${words[@]}" >"$dir/log" 2>&1
  status=$?
  environment=()
  if [[ $passes == yes && $status != 0 ]]; then
    echo "make test ${words[*]}, $where: fails:"
    cat "$dir/log"
    failed=1
  elif [[ $passes == no ]] && [[ $status == 0 || $(grep -c 'No test ran' "$dir/log") != 1 ]] ||
    [[ $passes == no ]] && ! grep -qxF "$said" "$dir/log"; then
    echo "make test ${words[*]}, $where, which runs no test, passes, or fails without one line:"
    cat "$dir/log"
    failed=1
  fi
done <<'CASES'
command line	GTEST_FILTER=-*	no
command line	ONLY=tests.cpp|GTEST_FILTER=-*	no
environment	ONLY=tests.cpp|GTEST_FILTER=-*	no
environment	PRESET=dev|GTEST_FILTER=-*	no
environment	PRESET=dev|GTEST_FILTER=Kept.*	yes
command line	FILTER=Kept.*|GTEST_FILTER=-*	yes
CASES
# One that picks some runs them, and says that it runs them alone.
for words in "ONLY=tests.cpp" "PRESET=dev"; do
  environment=("GTEST_FILTER=Kept.*")
  make_in_project test "$words" >"$dir/log" 2>&1
  status=$?
  environment=()
  if ((status != 0)) ||
    ! grep -qxF "Only the tests that GTEST_FILTER='Kept.*' in the environment picks run." "$dir/log"
  then
    echo "make test $words, with a GTEST_FILTER of the environment, fails or does not say so:"
    cat "$dir/log"
    failed=1
  fi
done

# The test programs' own variables that would run a share of the tests alone, or run them again and
# again for good, in the environment, change nothing that make test runs: with a test that fails
# beside one that passes, each run fails, in time, with and without a selection.
cp "$project/tests.cpp" "$dir/tests.cpp"
cat >>"$project/tests.cpp" <<'CPP'
TEST(Kept, Fails) { FAIL() << "the test that fails"; }
CPP
# make's arguments | the variables of the environment, apart by |
while IFS=$'\t' read -r arguments variables; do
  IFS='|' read -ra words <<<"$arguments"
  IFS='|' read -ra environment <<<"$variables"
  as=(timeout 30)
  make_in_project test "${words[@]}" >"$dir/log" 2>&1
  status=$?
  as=() environment=()
  if ((status == 0 || status == 124)) || ! grep -q 'the test that fails' "$dir/log"; then
    echo "make test ${words[*]} with $variables: status $status, or the test that fails did not run:"
    tail -n 20 "$dir/log"
    failed=1
  fi
done <<'CASES'
ONLY=tests.cpp	GTEST_TOTAL_SHARDS=2|GTEST_SHARD_INDEX=0
ONLY=tests.cpp	GTEST_TOTAL_SHARDS=2|GTEST_SHARD_INDEX=1
PRESET=dev	GTEST_TOTAL_SHARDS=2|GTEST_SHARD_INDEX=0
ONLY=tests.cpp	GTEST_REPEAT=-1
PRESET=dev	GTEST_REPEAT=-1
ONLY=tests.cpp	GTEST_REPEAT= -2
CASES
cp "$dir/tests.cpp" "$project/tests.cpp"
exit $failed
