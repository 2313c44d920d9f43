#!/usr/bin/env bash
# Usage: build_progress_test.sh REPOSITORY
# A build through tools/build whose output is no terminal says how far it has come in a few lines,
# not one a step, and passes on what its steps say; a step that fails fails the build, and is said
# to have failed, not to be built. Ninja's check of its own files before the build, which CMake's
# searches of the sources give, is no step of the build, and a build with nothing to do says so.
# The training of the release build's profile says which of its runs it has come to, and one whose
# log fills its file system says that it failed, and why. In a small project with the repository's
# tools/build and presets.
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
add_custom_command(OUTPUT last COMMAND false DEPENDS step1 step2 step3 step4 step5)
add_custom_target(fails_last DEPENDS last)
# A step that passes, saying what Ninja says of one that fails, and one that fails long after Ninja
# said that it started, as Ninja says of a step of its console.
add_custom_command(OUTPUT says COMMAND echo "FAILED: nothing, all is well" COMMAND touch says
                   DEPENDS step1 step2 step3 step4 step5)
add_custom_target(says_failed DEPENDS says)
add_custom_command(OUTPUT slow COMMAND sleep 2 COMMAND false DEPENDS step1 step2 step3 step4 step5
                   USES_TERMINAL)
add_custom_target(fails_slowly DEPENDS slow)
file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/*.txt")
# A duel program that leaves the counts of a card's unit where an instrumented one would.
add_custom_target(duel COMMAND cp "${PROJECT_SOURCE_DIR}/duel" duel)
CMAKE
printf '#!/bin/sh\nmkdir -p "${0%%/*}/written"\ntouch "${0%%/*}/written/unit#duelwright_cards_a.gcda"\n' \
  >"$dir/project/duel"
chmod +x "$dir/project/duel"
mkdir -p "$dir/project/data/decks"
touch "$dir/project/data/decks/"{a,b,c,goat}.txt
build() { (cd "$dir/project" && JOBS=2 tools/build "${2:-dev}" "$1") >"$dir/log" 2>&1; }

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
  [[ $last != "build/dev: $steps of $steps steps built" ]] || grep -q $'\x1f' "$dir/log" ||
  [[ $(head -n 1 <<<"$said") != "build/dev: 1 of $steps steps built" ]]; then
  echo "A build of $steps steps says how far it has come in more than a few lines, or not to its end:"
  cat "$dir/log"
  failed=1
fi
if build fails || ! grep -qx 'what the step says' "$dir/log"; then
  echo "A build whose step fails passes, or does not pass on what the step says:"
  cat "$dir/log"
  failed=1
fi
# Nothing to do, with the check of Ninja's own files and with a configure anew.
for how in again configured; do
  [[ $how == configured ]] && touch "$dir/project/CMakeLists.txt"
  if ! build many || grep -q ' steps built$' "$dir/log" ||
    ! grep -qx 'build/dev: nothing to build, every step is up to date' "$dir/log"; then
    echo "A build of many with nothing to do, $how, says that steps were built, or not that none was:"
    cat "$dir/log"
    failed=1
  fi
done
rm -f "$dir/project/build/dev/step"[1-5]
if build fails_last || grep -q '^build/dev: \([0-9]*\) of \1 steps built$' "$dir/log" ||
  ! grep -qx 'build/dev: a step failed, with 5 of 6 steps built' "$dir/log"; then
  echo "A build whose last step fails passes, says that all was built, or not that a step failed:"
  cat "$dir/log"
  failed=1
fi
# Whether a step failed is the build's to say, not the look of a line that follows its status.
rm -f "$dir/project/build/dev/step"[1-5]
if ! build says_failed || grep -q 'failed' <<<"$(grep '^build/dev: ' "$dir/log")" ||
  [[ $(grep '^build/dev: ' "$dir/log" | tail -n 1) != 'build/dev: 6 of 6 steps built' ]]; then
  echo "A build whose step says 'FAILED:' and passes fails, says that a step failed, or not that all"
  echo "was built:"
  cat "$dir/log"
  failed=1
fi
rm -f "$dir/project/build/dev/step"[1-5]
if build fails_slowly || grep -q '^build/dev: \([0-9]*\) of \1 steps built$' "$dir/log" ||
  ! grep -qx 'build/dev: the build failed, with 5 of 6 steps built' "$dir/log"; then
  echo "A build whose step fails long after it started passes, says that all was built, or not that"
  echo "a step failed:"
  cat "$dir/log"
  failed=1
fi
# Three decks and the GOAT deck: a run of the sample decks, one for each mode, two of pairs of decks,
# one of the GOAT deck and the sweep.
build duel release
status=$?
said=$(sed -n 's/^Training the profile of the release build: run \([0-9]* of [0-9]*\), .*$/\1/p' \
  "$dir/log")
if ((status != 0)) || [[ $(head -n 1 <<<"$said") != "1 of 13" ]] ||
  [[ $(tail -n 1 <<<"$said") != "13 of 13" || $(wc -l <<<"$said") != 13 ]]; then
  echo "The release build does not say which run of its profile's training it has come to:"
  cat "$dir/log"
  failed=1
fi
# A training whose log fills its file system fails, and says so, with the log's name: the program's
# own word of why it failed would be in the log. The build folder lies on a small file system,
# mounted in a mount namespace of its own, which goes with it; where none can be made, the case is
# passed over, saying so.
printf '#!/bin/sh\nmkdir -p "${0%%/*}/written"\ntouch "${0%%/*}/written/unit#duelwright_cards_a.gcda"\nseq 1000000\n' \
  >"$dir/project/duel"
if ! unshare --user --map-root-user --mount \
  sh -c 'mount -t tmpfs -o size=2m tmpfs "$1"' sh "$dir/project/build" 2>/dev/null; then
  echo "Passed over: a training whose log fills its file system, as none can be mounted here."
else
  # shellcheck disable=SC2016 # the script is run by the shell of the namespace
  unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=2m tmpfs "$1/build" &&
    cd "$1" && JOBS=2 tools/build release duel >"$2" 2>&1; echo "$?" >"$2.status"' sh \
    "$dir/project" "$dir/log"
  if [[ $(<"$dir/log.status") == 0 ]] || ! grep -qx 'The training run failed.' "$dir/log" ||
    ! grep -qx 'build/profile/training.log: cannot be written: No space left on device' "$dir/log"
  then
    echo "A training whose log fills its file system passes, or does not say that it failed, or why:"
    tail -n 8 "$dir/log"
    failed=1
  fi
fi
exit $failed
