#!/usr/bin/env bash
# Usage: concurrent_build_test.sh REPOSITORY
# Starts a build of a small project through tools/build and the presets of the repository, and,
# while it runs, a second one in the same checkout: the second must say that it waits and build
# only once the first has ended, since both would write the same files.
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
CMAKE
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
exit $failed
