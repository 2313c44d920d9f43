#!/usr/bin/env bash
# Usage: stopped_build_test.sh REPOSITORY
# A `make test` stopped while a step of its build runs, by a SIGTERM, SIGINT, SIGHUP or SIGQUIT to
# make alone or to its whole process group, or by make being killed, ends: make ends, every process
# that the build started ends with it, among them one that Ninja runs in a group of its own and one
# that ignores SIGINT, and the build folder's lock is free, so that the next build neither waits nor
# fails; no build runs on after it. One stopped by a SIGTSTP to its process group, as by a Ctrl-Z
# at a terminal, stops whole, make and every process of the build, among them that step; the
# SIGCONT of fg or bg sets them all going again; and a SIGTERM to the stopped group, followed by a
# SIGCONT, as a shell's kill of a stopped job sends them, still ends them all. In a small project
# with the repository's Makefile, tools/build and presets.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
make_pid=
cleanup() {
  local pid
  [[ -z $make_pid ]] || kill -KILL -- -"$make_pid" "$make_pid" 2>/dev/null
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

# make is started with SIGINT and SIGQUIT caught, as at a terminal, which a shell's background
# program would ignore, and in a session of its own, so that its process group is its own. Where
# either was ignored as this test started, it cannot be given back, and its cases are passed over.
( trap - INT QUIT; exec sleep 5 ) &
probe=$!
sleep 0.2
ignored=$(sed -n 's/^SigIgn:\t//p' "/proc/$probe/status")
kill "$probe" 2>/dev/null
wait "$probe" 2>/dev/null
passed_over=()
for signal in INT QUIT; do
  if (((16#$ignored) & 1 << ($(kill -l "$signal") - 1))); then
    passed_over+=("$signal")
    echo "Passed over: SIG$signal to make, as it is ignored here and cannot be given back."
  fi
done

failed=0
# signal | sent to
while IFS='|' read -r signal to; do
  [[ " ${passed_over[*]} " != *" $signal "* ]] || continue
  rm -f "$dir/started" "$dir/pids"
  (
    trap - INT QUIT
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
QUIT|process
QUIT|group
KILL|process
CASES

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
all_ended() {
  local pid
  for pid in "$make_pid" $(cat "$dir/pids"); do ! runs "$pid" || return 1; done
}
suspended() {
  echo "A build stopped by SIGTSTP: $1:"
  local pid
  for pid in "$make_pid" $(cat "$dir/pids"); do echo "  process $pid: state '$(state "$pid")'"; done
  cat "$dir/log"
  exit 1
}
# make runs as a shell runs a job: in a process group of its own within the shell's session, where
# a stop from the terminal stops it. The session's leader waits for make to end, not to stop.
rm -f "$dir/started" "$dir/pids" "$dir/make"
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
await 60 eval '[[ -s $dir/make ]] && started' || suspended "the build did not start its step"
make_pid=$(<"$dir/make")
kill -TSTP -- -"$make_pid"
await 10 all_in T || suspended "not all of the build stopped"
sleep 1
all_in T || suspended "a process of the stopped build went on by itself"
kill -CONT -- -"$make_pid"
await 10 all_in SR || suspended "after a SIGCONT, not all of the build went on"
kill -TSTP -- -"$make_pid"
await 10 all_in T || suspended "at a second SIGTSTP, not all of the build stopped"
kill -TERM -- -"$make_pid"
kill -CONT -- -"$make_pid"
await 20 all_ended || suspended "sent SIGTERM and SIGCONT as it was stopped, the build did not end"
flock --nonblock "$dir/project/build/dev/build.lock" true ||
  suspended "the build's lock is still held after it ended"
make_pid=
exit $failed
