#!/usr/bin/env bash
# Usage: card_files_test.sh REPOSITORY
# The configure step reads the data files for the passcodes of the card files. In a scratch
# checkout of a few files, for each case: a passcode with leading zeros is the card file's, a file
# beyond the bound that the programs hold to is refused at once with its name, however large, and
# so is a file whose name the step or the build files cannot keep whole.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

header=$'passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers'
row=$'\t-\tTYPE_SPELL\t-\t-\t-\t0\t0\t0\t-\t-'

# Makes the checkout with the card 2009101, whose row is written 002009101, and configures it after
# running the case's words in its data folder. Prints what the step said and what it sorted.
configure() {
  local source=$dir/source build=$dir/build
  rm -rf "$source" "$build"
  mkdir -p "$source/data/cards" "$source/defaults/script/official"
  printf '%s\n' "$header" "002009101$row" "5$row" >"$source/data/cards/shoal.tsv"
  touch "$source/defaults/script/official/c2009101.cpp" "$source/defaults/script/official/c5.cpp"
  cat >"$source/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(CardFiles LANGUAGES NONE)
include("$repository/cmake/Helpers.cmake")
include("$repository/cmake/CardFiles.cmake")
message(STATUS "sorted: \${card_families} = \${codes_of_shoal}")
CMAKE
  (cd "$source/data/cards" && eval "$1") || return 1
  timeout 60 cmake -S "$source" -B "$build" 2>&1
}

failed=0
# words run in the data folder | ok or refused | what the step must say
while IFS='|' read -r words outcome said; do
  output=$(configure "$words")
  status=$?
  # CMake breaks a long message over lines.
  flat=$(tr -s ' \n' '  ' <<<"$output")
  if [[ $outcome == ok && $status != 0 ]] || [[ $outcome == refused && $status == 0 ]] ||
    [[ $status == 124 ]] || [[ $flat != *"$said"* ]]; then
    echo "With '$words': status $status, and not '$said' in what the step said:"
    echo "$output" | tail -n 15
    failed=1
  fi
done <<'CASES'
true|ok|sorted: shoal = 2009101;5
truncate -s 100G huge.tsv|refused|data/cards/huge.tsv: larger than 268435456 bytes, the most that a data file may hold
truncate -s 268435457 huge.tsv|refused|data/cards/huge.tsv: larger than 268435456 bytes
ln -s /dev/zero huge.tsv|ok|sorted: huge;shoal = 2009101;5
touch 'x;y.tsv'|refused|data/cards/x;y.tsv: a family takes the name of its data file, and a family's name may not hold a ';'.
touch 'a;b;c.tsv' z.tsv|refused|data/cards/a;b;c.tsv: a family takes
touch 'quo"te.tsv'|refused|data/cards/quo"te.tsv: a family takes the name of its data file, and a family's name may not hold a double quote, a backslash or a line feed.
touch 'back\slash.tsv'|refused|data/cards/back\slash.tsv: a family takes
touch $'line\nfeed.tsv'|refused|data/cards/line feed.tsv: a family takes
touch '${x}.tsv'|refused|data/cards/${x}.tsv: a family takes the name of its data file, and a family's name may not hold '${', nor a '$' and a '{' with only letters, digits and '_.+-' between them.
touch '$ENV{HOME}.tsv'|refused|data/cards/$ENV{HOME}.tsv: a family takes
touch 'a.$+{x}.tsv'|refused|data/cards/a.$+{x}.tsv: a family takes
touch '$ {x}.tsv' 'x$.tsv'|ok|sorted: $ {x};shoal;x$ = 2009101;5
CASES
exit $failed
