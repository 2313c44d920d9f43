#!/usr/bin/env bash
# Usage: ci_selection_test.sh REPOSITORY
# The checks of .ci/run run every test whatever the environment holds: the make that it runs sees
# no FAMILY, ONLY, FILTER or GTEST_FILTER, which would run only some of them. A make of its own
# records what it sees and ends the run at its first step.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/project/.ci" "$dir/bin"
cp "$repository/.ci/run" "$dir/project/.ci/"
cat >"$dir/bin/make" <<MAKE
#!/bin/sh
env | grep -E '^(FAMILY|ONLY|FILTER|GTEST_FILTER)=' >"$dir/seen"
exit 1
MAKE
chmod +x "$dir/bin/make"
PATH=$dir/bin:$PATH FAMILY=x ONLY=tests/cards/x_test.cpp FILTER='X.*' GTEST_FILTER='Y.*' \
  "$dir/project/.ci/run" >"$dir/log" 2>&1
if [[ ! -e $dir/seen ]]; then
  echo ".ci/run ran no make:"
  cat "$dir/log"
  exit 1
fi
if [[ -s $dir/seen ]]; then
  echo "The make that .ci/run runs sees what would run only some of the tests:"
  cat "$dir/seen"
  exit 1
fi
