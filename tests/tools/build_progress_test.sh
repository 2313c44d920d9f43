#!/usr/bin/env bash
# Usage: build_progress_test.sh REPOSITORY
# A build through tools/build whose output is no terminal says how far it has come in a few lines,
# not one a step, and passes on what its steps say; a step that fails fails the build. In a small
# project with the repository's tools/build and presets.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/small_project.sh"

small_project "$repository" "$dir/project" Progress <<'CMAKE'
set(steps "")
foreach(step RANGE 1 40)
  add_custom_command(OUTPUT step${step} COMMAND "${CMAKE_COMMAND}" -E touch step${step})
  list(APPEND steps step${step})
endforeach()
add_custom_target(many DEPENDS ${steps})
add_custom_target(fails COMMAND echo "what the step says" COMMAND false)
CMAKE
build() { (cd "$dir/project" && JOBS=2 tools/build dev "$1") >"$dir/log" 2>&1; }

failed=0
if ! build many; then
  echo "The build of many steps failed:"
  cat "$dir/log"
  failed=1
fi
said=$(grep -E '^build/dev: [0-9]+ of [0-9]+ steps built$' "$dir/log")
last=$(tail -n 1 <<<"$said")
steps=${last#build/dev: }
steps=${steps%% of *}
if (($(wc -l <<<"$said") < 2 || $(wc -l <<<"$said") > 12)) || ((steps < 40)) ||
  [[ $last != "build/dev: $steps of $steps steps built" ]] || grep -q $'\x1f' "$dir/log"; then
  echo "A build of $steps steps says how far it has come in more than a few lines, or not to its end:"
  cat "$dir/log"
  failed=1
fi
if build fails || ! grep -qx 'what the step says' "$dir/log"; then
  echo "A build whose step fails passes, or does not pass on what the step says:"
  cat "$dir/log"
  failed=1
fi
exit $failed
