#!/usr/bin/env bash
# Usage: moved_build_test.sh REPOSITORY
# Builds a small project through tools/build and the presets of the repository, moves it to another
# folder, and builds it there again: the build must follow the checkout, not name its old place.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/small_project.sh"

small_project "$repository" "$dir/before" Moved <<'CMAKE'
file(WRITE "${PROJECT_BINARY_DIR}/configured_at" "${PROJECT_SOURCE_DIR}\n")
add_custom_target(where COMMAND "${CMAKE_COMMAND}" -E copy configured_at built_at)
CMAKE

build() { (cd "$dir/$1" && FAMILY=x JOBS=1 tools/build dev where) >"$dir/log" 2>&1; }
failed=0
build before || { echo "The small project does not build:"; cat "$dir/log"; exit 1; }

mv "$dir/before" "$dir/after"
if ! build after; then
  echo "The moved project does not build:"
  cat "$dir/log"
  failed=1
elif [[ $(<"$dir/after/build/dev/built_at") != "$dir/after" ]]; then
  echo "The moved project was built for $(<"$dir/after/build/dev/built_at"), not $dir/after."
  failed=1
fi
if [[ -e $dir/before ]]; then
  echo "Building the moved project made its old folder again: $(find "$dir/before" | head -n 5)"
  failed=1
fi
exit $failed
