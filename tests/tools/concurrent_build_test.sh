#!/usr/bin/env bash
# Usage: concurrent_build_test.sh REPOSITORY
# Starts a build of a small project through tools/build and the presets of the repository, and,
# while it runs, a second one in the same checkout: the second must say that it waits and build
# only once the first has ended, since both would write the same files. So must a build for another
# family started while the first one's tests run, which would build them anew under them; and a run
# of the tests for a family that the folder no longer holds fails, saying so, rather than running
# the other family's.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
first=
second=
cleanup() {
  for job in $first $second; do kill "$job" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

source "$(dirname "$0")/small_project.sh"
small_project "$repository" "$dir/project" Concurrent <<'CMAKE'
add_custom_target(slow COMMAND sh "${PROJECT_SOURCE_DIR}/slow.sh")
file(WRITE "${PROJECT_BINARY_DIR}/taken_in.txt" "")
add_custom_target(selected_tests COMMAND sh "${PROJECT_SOURCE_DIR}/tests.sh" "${DUELWRIGHT_FAMILY}")
CMAKE
# The tests of a family: a program that says as it starts and ends which family it tests, waits
# to be let go between, and writes what the build reads of a run that ran a test; its build says
# which family it builds.
cat >"$dir/project/tests.sh" <<TESTS
echo "built \$1" >>"$dir/events"
cat >selected_tests <<PROGRAM
#!/bin/sh
echo "tests of \$1 start" >>"$dir/events"
for i in \\\$(seq 600); do [ -e "$dir/let" ] && break; sleep 0.1; done
mkdir -p test_results
echo '  "result": "COMPLETED"' >test_results/selected_tests.json
echo "tests of \$1 end" >>"$dir/events"
PROGRAM
chmod +x selected_tests
TESTS
# Marks that it runs, and waits to be let go; it fails if another build runs it at the same time.
cat >"$dir/project/slow.sh" <<SLOW
mkdir "$dir/inside" || { echo "Two builds ran at once."; exit 1; }
touch "$dir/started"
for i in \$(seq 600); do [ -e "$dir/go" ] && break; sleep 0.1; done
rmdir "$dir/inside"
SLOW

build() { cd "$dir/project" && FAMILY=x JOBS=1 tools/build dev slow; }
# Waits up to a minute for the command to succeed.
await() {
  local i
  for i in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

build >"$dir/first.log" 2>&1 &
first=$!
if ! await test -e "$dir/started"; then
  echo "The first build did not start:"
  cat "$dir/first.log"
  exit 1
fi
build >"$dir/second.log" 2>&1 &
second=$!
failed=0
waits() { grep -q "Waiting for another build in build/dev to end" "$dir/second.log"; }
# It says so, or ends without saying it.
settled() { waits || ! kill -0 "$second" 2>/dev/null; }
await settled
if ! waits; then
  echo "The second build did not say that it waits:"
  cat "$dir/second.log"
  failed=1
fi
touch "$dir/go"
wait "$first" || { echo "The first build failed:"; cat "$dir/first.log"; failed=1; }
wait "$second" || { echo "The second build failed:"; cat "$dir/second.log"; failed=1; }
first= second=

tests() { cd "$dir/project" && FAMILY=$1 JOBS=1 tools/build "${@:2}"; }
testing() { grep -q "tests of a start" "$dir/events"; }
rm -f "$dir/events"
if ! tests a dev tests >"$dir/first.log" 2>&1; then
  echo "The build for a failed:"
  cat "$dir/first.log"
  exit 1
fi
tests a --test dev >"$dir/first.log" 2>&1 &
first=$!
await testing || { echo "The tests of a did not start:"; cat "$dir/first.log"; exit 1; }
tests b dev tests >"$dir/second.log" 2>&1 &
second=$!
sleep 2
touch "$dir/let"
wait "$first" || { echo "The tests of a failed:"; cat "$dir/first.log"; failed=1; }
wait "$second" || { echo "The build for b failed:"; cat "$dir/second.log"; failed=1; }
first= second=
if [[ $(cat "$dir/events") != $'built a\ntests of a start\ntests of a end\nbuilt b' ]]; then
  echo "A build for b started while the tests of a ran, or they ran b's; in turn:"
  cat "$dir/events"
  failed=1
fi
line="build/dev: another build has built it for other FAMILY, ONLY or CMAKE_ARGS since this one's"
line+=" build: run it again."
if tests a --test dev >"$dir/first.log" 2>&1 || [[ $(<"$dir/first.log") != "$line" ]]; then
  echo "The tests of a, run where b was built since, pass or do not say why they fail:"
  cat "$dir/first.log"
  failed=1
fi
exit $failed
