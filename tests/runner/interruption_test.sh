#!/usr/bin/env bash
# Usage: interruption_test.sh DUEL
# Interrupts long runs of the duel program whose output goes to a file, or to a pipe that no one
# reads yet, as `timeout` or a user would, and checks that the output holds what the run found so
# far in whole lines, and that the exit status tells of the signal.
set -uo pipefail
duel=$(realpath "$1")
out=$(mktemp)
trap 'rm -f "$out"' EXIT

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
