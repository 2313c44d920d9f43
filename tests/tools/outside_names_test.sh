#!/usr/bin/env bash
# Usage: outside_names_test.sh REPOSITORY
# Configures the program outside the project (tests/outside) with every target that the checkout
# can add: its tests, a selection of a family, the benchmark and the editors' objects of the cards.
# The outside project has targets of its own that are named as the checkout's parts are, and it
# refuses a target of the checkout named neither duelwright_... nor as a program that the README
# and the Makefile name.
#
# CMake's functions and macros are global too, and one that the checkout defines replaces the
# outside project's own of that name. CMake cannot list them, so the configure is traced: every
# function and macro that the checkout defined while it ran, and every one that the files it read
# there and the checkout's cmake/ hold, on a path that was taken or not, must be named
# duelwright_... (in any case, as CMake reads command names so).
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

families=("$repository"/data/cards/*.tsv)
family=${families[0]##*/}
if ! timeout 300 cmake -S "$repository/tests/outside" -B "$dir/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DDUELWRIGHT_TESTS=ON \
  "-DDUELWRIGHT_FAMILY=${family%.tsv}" --trace-format=json-v1 --trace-redirect="$dir/trace" \
  >"$dir/log" 2>&1; then
  echo "The outside project does not configure with all of the checkout's targets:"
  grep -v '^--' "$dir/log" | head -n 60
  exit 1
fi

# "FILE:LINE NAME" for each definition: those that the trace shows run, then those that the files
# hold. The outside project's own files are not the checkout's.
definitions() {
  local files file
  local run='^\{"args":\["([^"]*)".*"cmd":"(function|macro)","file":"([^"]*)",.*"line":([0-9]+).*'
  sed -nE "s/$run/\\3:\\4 \\1/Ip" "$dir/trace"
  mapfile -t files < <(sed -nE 's/.*"file":"([^"]*)".*/\1/p' "$dir/trace" | sort -u)
  for file in "${files[@]}" "$repository"/cmake/*.cmake; do
    [[ -f $file ]] || continue
    awk 'match(tolower($0), /^[ \t]*(function|macro)[ \t]*\([ \t]*[^ \t)]+/) {
      name = substr($0, RSTART, RLENGTH)
      sub(/^[^(]*\([ \t]*/, "", name)
      print FILENAME ":" FNR, name
    }' "$file"
  done
}
definitions | awk -v repository="$repository/" -v outside="$repository/tests/outside/" '
  index($1, repository) == 1 && index($1, outside) != 1 && tolower($2) !~ /^duelwright_/ &&
    !seen[$0]++ {
    print "The checkout defines " $2 " (" substr($1, length(repository) + 1) "), which would " \
          "replace a command of that name of a project that adds it: name it duelwright_" $2 "."
    found = 1
  }
  END { exit found }'
