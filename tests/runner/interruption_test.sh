#!/usr/bin/env bash
# Usage: interruption_test.sh DUEL
# Interrupts long runs of the duel program whose output goes to a file, or to a pipe that no one
# reads yet, as `timeout`, a user or a closed terminal would, and checks that the output holds what
# the run found so far in whole lines, and that the exit status tells of the signal. Then signals
# a run twice while it waits on a pipe that no one ever reads: the second signal must end it.
set -uo pipefail
duel=$(realpath "$1")
out=$(mktemp)
pipe=$(mktemp -u)
trap 'rm -f "$out" "$pipe"' EXIT

# check SIGNAL STATUS TOTAL_PATTERN WORDS...
check() {
  local signal=$1 status=$2 totals=$3
  shift 3
  local expected=$((128 + $(kill -l "$signal")))
  if [[ $status != "$expected" ]] || [[ -n $(tail -c 1 "$out") ]] ||
    ! tail -n 2 "$out" | head -n 1 | grep -Eq "^interrupted by SIG$signal after [0-9]+ of " ||
    ! tail -n 1 "$out" | grep -Eq "$totals"; then
    echo "duel $* after SIG$signal: status $status, not $expected; the output ends with:"
    tail -n 3 "$out"
    exit 1
  fi
}

# interrupt SIGNAL TOTAL_PATTERN WORDS...
interrupt() {
  # Long enough for the program to start, even under the sanitizers on a loaded machine.
  timeout --preserve-status -s "$1" 5 "$duel" "${@:3}" >"$out"
  check "$1" $? "${@:2}"
}

# The signal comes while the program waits to write to a full pipe, which is read later.
interrupt_while_blocked() {
  timeout --preserve-status -s "$1" 5 "$duel" "${@:3}" | (sleep 8 && cat >"$out")
  check "$1" "${PIPESTATUS[0]}" "${@:2}"
}

interrupt INT '^play: [0-9]+ duels, [0-9]+ decisions, [0-9]+ errors$' play --duels 100000000 --quiet
interrupt TERM '^play: [0-9]+ duels, ' play --duels 100000000
interrupt INT '^sweep: [0-9]+ cards, ' sweep --rounds 1000000 --jobs 2
interrupt_while_blocked INT '^play: [0-9]+ duels, ' play --duels 100000000
interrupt_while_blocked TERM '^play: [0-9]+ duels, ' play --duels 100000000
interrupt HUP '^play: [0-9]+ duels, [0-9]+ decisions, [0-9]+ errors$' play --duels 100000000 --quiet
interrupt HUP '^sweep: [0-9]+ cards, ' sweep --rounds 1000000 --jobs 2
interrupt_while_blocked HUP '^play: [0-9]+ duels, ' play --duels 100000000

# end_while_blocked FIRST SECOND SENDER PAUSE: sends FIRST once the program waits to write to a
# pipe that no one reads, and SECOND after PAUSE seconds, from this shell (self) or from another
# process (other). The first leaves it waiting to write its report; the second ends it.
end_while_blocked() {
  local first=$1 second=$2 sender=$3 pause=$4
  local what="SIG$first, then SIG$second from the $sender sender after ${pause}s"
  mkfifo "$pipe"
  exec 3<>"$pipe" # read by none
  # With job control, so that the program is not started to ignore SIGINT, as a shell's
  # background commands are otherwise.
  set -m
  "$duel" play --duels 100000000 >"$pipe" 2>/dev/null &
  local pid=$! tries=0
  set +m
  until [[ $(cat "/proc/$pid/wchan" 2>/dev/null) == *pipe_write* ]] || ((++tries > 100)); do
    sleep 0.1
  done
  kill -s "$first" "$pid"
  sleep "$pause"
  local waiting=0
  kill -0 "$pid" 2>/dev/null && waiting=1
  if [[ $sender == self ]]; then kill -s "$second" "$pid"; else (kill -s "$second" "$pid"); fi
  tries=0
  while kill -0 "$pid" 2>/dev/null && ((++tries <= 50)); do sleep 0.1; done
  local ended=1
  if kill -0 "$pid" 2>/dev/null; then
    ended=0
    kill -s KILL "$pid"
  fi
  wait "$pid"
  local status=$?
  exec 3<&-
  rm -f "$pipe"
  local expected=$((128 + $(kill -l "$second")))
  if ((!waiting)); then
    echo "duel play after $what: it ended on the first signal, which should leave it waiting"
    exit 1
  elif ((!ended)); then
    echo "duel play after $what: still running 5 seconds after the second signal"
    exit 1
  elif [[ $status != "$expected" ]]; then
    echo "duel play after $what: status $status, not $expected"
    exit 1
  fi
}

# The shell's notices of how each run ended are left out.
{
  end_while_blocked TERM TERM other 0.5
  end_while_blocked INT INT other 0.5
  end_while_blocked INT HUP self 0.5
  end_while_blocked HUP TERM self 0.5
  # Past the time within which the same signal from the same process is only the first's echo.
  end_while_blocked TERM TERM self 1.5
} 2>/dev/null
