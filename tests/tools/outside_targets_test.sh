#!/usr/bin/env bash
# Usage: outside_targets_test.sh REPOSITORY
# Configures the program outside the project (tests/outside) with every target that the checkout
# can add: its tests, a selection of a family, the benchmark and the editors' objects of the cards.
# The outside project has targets of its own that are named as the checkout's parts are, and it
# refuses a target of the checkout named neither duelwright_... nor as a program that the README
# and the Makefile name.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

families=("$repository"/data/cards/*.tsv)
family=${families[0]##*/}
if ! timeout 300 cmake -S "$repository/tests/outside" -B "$dir/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DDUELWRIGHT_TESTS=ON \
  "-DDUELWRIGHT_FAMILY=${family%.tsv}" >"$dir/log" 2>&1; then
  echo "The outside project does not configure with all of the checkout's targets:"
  grep -v '^--' "$dir/log" | head -n 60
  exit 1
fi
