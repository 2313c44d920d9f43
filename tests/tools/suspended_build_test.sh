#!/usr/bin/env bash
# Usage: suspended_build_test.sh REPOSITORY
# A `make test` stopped by a SIGTSTP to its process group, as by a Ctrl-Z at a terminal, stops
# whole: make and every process that the build started, among them a step that Ninja runs in a
# group of its own; the SIGCONT of fg or bg sets them all going again; and a SIGTERM to the stopped
# group, followed by a SIGCONT, as a shell's kill of a stopped job sends them, still ends them all.
# make runs as a shell runs a job: in a process group of its own within the shell's session, where
# a stop from the terminal stops it. In a small project with the repository's Makefile,
# tools/build and presets.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
make_pid=
cleanup() {
  local pid
  [[ -z $make_pid ]] || kill -KILL -- -"$make_pid" 2>/dev/null
  for pid in $(cat "$dir/pids" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

source "$(dirname "$0")/small_project.sh"
small_project "$repository" "$dir/project" Suspended <<'CMAKE'
file(WRITE "${PROJECT_BINARY_DIR}/taken_in.txt" "")
add_custom_target(selected_tests COMMAND sh "${PROJECT_SOURCE_DIR}/slow.sh")
CMAKE
cp "$repository/Makefile" "$dir/project/"
cp "$repository/tools/install-deps" "$dir/project/tools/"
cat >"$dir/project/slow.sh" <<SLOW
echo \$\$ >>"$dir/pids"
sleep 300 &
echo \$! >>"$dir/pids"
touch "$dir/started"
wait
SLOW

await() {
  local tenths=$(($1 * 10)) i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# state PID: the process's state, such as S, T or Z; nothing where it has gone.
state() {
  local line
  { IFS= read -r line <"/proc/$1/stat"; } 2>/dev/null || return 0
  line=${line##*) }
  echo "${line%% *}"
}
# all_in STATES: whether make and each process of the step are in one of the states.
all_in() {
  local pid
  for pid in "$make_pid" $(cat "$dir/pids"); do [[ $(state "$pid") == ["$1"] ]] || return 1; done
}
gone() { [[ -z $(state "$1") || $(state "$1") == Z ]]; }
all_gone() {
  local pid
  for pid in "$make_pid" $(cat "$dir/pids"); do gone "$pid" || return 1; done
}
started() { [[ -e $dir/started && -s $dir/make ]]; }
report() {
  echo "$1:"
  local pid
  for pid in "$make_pid" $(cat "$dir/pids"); do echo "  process $pid: state '$(state "$pid")'"; done
  cat "$dir/log"
  exit 1
}

# A session whose leader starts make in a process group of its own and waits for it to end, not
# for it to stop, as a shell waits for its job.
(
  cd "$dir/project" &&
    exec setsid env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u PRESET -u ARGS -u CMAKE_ARGS \
      FAMILY=x JOBS=1 perl -e '
        my $file = shift;
        my $pid = fork() // die "fork: $!";
        if ($pid == 0) { setpgrp(0, 0); exec { $ARGV[0] } @ARGV; exit 127 }
        open(my $out, ">", $file) or die; print $out $pid; close $out;
        waitpid($pid, 0);' "$dir/make" make test >"$dir/log" 2>&1
) &
if ! await 60 started; then report "The build did not start its step"; fi
make_pid=$(<"$dir/make")

kill -TSTP -- -"$make_pid"
await 10 all_in T || report "After a SIGTSTP to make's group, not all of the build stopped"
sleep 1
all_in T || report "A process of the stopped build went on by itself"
kill -CONT -- -"$make_pid"
await 10 all_in SR || report "After a SIGCONT to make's group, not all of the build went on"

kill -TSTP -- -"$make_pid"
await 10 all_in T || report "After a second SIGTSTP, not all of the build stopped"
kill -TERM -- -"$make_pid"
kill -CONT -- -"$make_pid"
await 20 all_gone || report "A stopped build sent SIGTERM and SIGCONT did not end whole"
flock --nonblock "$dir/project/build/dev/build.lock" true ||
  report "The build's lock is still held after it ended"
exit 0
