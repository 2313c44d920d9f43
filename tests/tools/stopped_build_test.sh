#!/usr/bin/env bash
# Usage: stopped_build_test.sh REPOSITORY
# A `make test` stopped while a step of its build runs, by a SIGTERM, SIGINT or SIGHUP to make
# alone or to its whole process group, or by make being killed, ends: make ends, every process that
# the build started ends with it, among them one that Ninja runs in a group of its own and one that
# ignores SIGINT, and the build folder's lock is free, so that the next build neither waits nor
# fails. In a small project with the repository's Makefile, tools/build and presets.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
make_pid=
cleanup() {
  local pid
  [[ -z $make_pid ]] || kill -KILL "$make_pid" 2>/dev/null
  for pid in $(cat "$dir/pids" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

source "$(dirname "$0")/small_project.sh"
small_project "$repository" "$dir/project" Stopped <<'CMAKE'
file(WRITE "${PROJECT_BINARY_DIR}/taken_in.txt" "")
add_custom_target(selected_tests COMMAND sh "${PROJECT_SOURCE_DIR}/slow.sh")
CMAKE
cp "$repository/Makefile" "$dir/project/"
cp "$repository/tools/install-deps" "$dir/project/tools/"
# The step: a shell, in the group that Ninja gives it, and a program that it runs in the background,
# which ignores SIGINT, as a shell's background programs do; each writes its id, and the step then
# says that it runs.
cat >"$dir/project/slow.sh" <<SLOW
echo \$\$ >>"$dir/pids"
sleep 300 &
echo \$! >>"$dir/pids"
touch "$dir/started"
wait
SLOW

# Waits up to the seconds given for the command to succeed.
await() {
  local tenths=$(($1 * 10)) i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Whether the process runs, and is no zombie.
runs() {
  local line
  { IFS= read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  line=${line##*) }
  [[ ${line%% *} != Z ]]
}
ended() { ! runs "$make_pid"; }
started() { [[ -e $dir/started ]]; }

# make is started with SIGINT caught, as at a terminal, which a shell's background program would
# ignore, and in a session of its own, so that its process group is its own. Where SIGINT was
# ignored as this test started, it cannot be given back, and the cases of SIGINT are passed over.
( trap - INT; exec sleep 5 ) &
probe=$!
sleep 0.2
ignored=$(sed -n 's/^SigIgn:\t//p' "/proc/$probe/status")
kill "$probe" 2>/dev/null
wait "$probe" 2>/dev/null
int_caught=1
if (((16#$ignored) & 2)); then
  int_caught=
  echo "Passed over: SIGINT to make, as it is ignored here and cannot be given back."
fi

failed=0
# signal | sent to
while IFS='|' read -r signal to; do
  [[ $signal != INT || -n $int_caught ]] || continue
  rm -f "$dir/started" "$dir/pids"
  (
    trap - INT
    cd "$dir/project" &&
      exec setsid env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u PRESET -u ARGS -u CMAKE_ARGS \
        FAMILY=x JOBS=1 make test >"$dir/log" 2>&1
  ) &
  make_pid=$!
  if ! await 60 started; then
    echo "The build did not start its step:"
    cat "$dir/log"
    exit 1
  fi
  if [[ $to == group ]]; then kill -"$signal" -- -"$make_pid"; else kill -"$signal" "$make_pid"; fi
  problems=()
  # What the shell says of its job that a signal ended is none of the test's.
  {
    if ! await 20 ended; then
      problems+=("make still runs")
      kill -KILL "$make_pid"
    fi
    wait "$make_pid"
  } 2>/dev/null
  make_pid=
  for pid in $(cat "$dir/pids"); do
    await 5 eval '! runs '"$pid" || problems+=("the process $pid that the build started still runs")
  done
  flock --nonblock "$dir/project/build/dev/build.lock" true ||
    problems+=("the build's lock is still held")
  if ((${#problems[@]})); then
    echo "A build stopped by SIG$signal to make's $to:"
    printf '  %s\n' "${problems[@]}"
    cat "$dir/log"
    failed=1
  fi
  for pid in $(cat "$dir/pids"); do kill -KILL "$pid" 2>/dev/null; done
done <<'CASES'
TERM|process
TERM|group
INT|process
INT|group
HUP|process
HUP|group
KILL|process
CASES
exit $failed
