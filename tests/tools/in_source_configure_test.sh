#!/usr/bin/env bash
# Usage: in_source_configure_test.sh REPOSITORY
# In a scratch copy of the repository's tracked files, a configure whose build folder is the
# checkout's own, however it is named, is refused with the line that says where to configure, and
# the tracked Makefile is left as it was. What the refused configures leave behind must spoil no
# later one: each is refused again in the same way, whatever generator it asks for, and a build
# folder of the presets and a project that adds this one as a subdirectory still configure. So is a
# project that adds this one with the checkout's own folder as its build folder.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source=$dir/source
refusal='  Configure in a build folder of its own: run `make`, or `cmake -B FOLDER`.'
refusal_below='  Give it a build folder of its own: add_subdirectory(FOLDER duelwright).'

mkdir "$source"
(cd "$repository" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$source" ||
  { echo "The tracked files could not be copied."; exit 1; }
ln -s "$source" "$dir/link"
cd "$source" || exit 1

failed=0
# The configure's arguments, run from the checkout's folder.
while read -r arguments; do
  arguments=${arguments//'$dir'/$dir}
  # shellcheck disable=SC2086 # the arguments are split as written
  output=$(timeout 60 cmake $arguments 2>&1)
  status=$?
  if [[ $status == 0 ]] || ! grep -qxF -- "$refusal" <<<"$output"; then
    echo "'cmake $arguments' was not refused with the line that says where to configure:"
    echo "$output" | tail -n 15
    failed=1
  fi
  if ! cmp -s Makefile "$repository/Makefile"; then
    echo "'cmake $arguments' wrote over the tracked Makefile."
    cp "$repository/Makefile" Makefile
    failed=1
  fi
done <<'CASES'
.
.
. -G Ninja
-S . -B .
-S . -B ./
-S . -B $dir/link
-S $dir/link -B .
CASES

# A project around the checkout that configures in its own folder and adds the checkout without a
# build folder would give it the checkout's own.
cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(AddsIt LANGUAGES CXX)
add_subdirectory(source)
CMAKE
output=$(timeout 60 cmake -S "$dir" -B "$dir" 2>&1)
status=$?
if [[ $status == 0 ]] || ! grep -qxF -- "$refusal_below" <<<"$output"; then
  echo "A project that adds this one with the checkout's own folder for its build was not refused:"
  echo "$output" | tail -n 15
  failed=1
fi
if ! cmp -s Makefile "$repository/Makefile"; then
  echo "A project that adds this one in the checkout's own folder wrote over the tracked Makefile."
  cp "$repository/Makefile" Makefile
  failed=1
fi

# The build of `make test` and a program that uses this project, built in the folder it is in.
if ! output=$(timeout 120 cmake --preset dev 2>&1); then
  echo "The build folder of the dev preset does not configure after the refusals:"
  echo "$output" | tail -n 15
  failed=1
fi
if ! output=$(timeout 120 cmake -S tests/outside -B tests/outside -G Ninja 2>&1); then
  echo "A project that adds this one as a subdirectory does not configure in its own folder:"
  echo "$output" | tail -n 15
  failed=1
fi
exit $failed
