#!/usr/bin/env bash
# Usage: memory_test.sh DUEL
# Runs the duel program in less memory than its command needs, over a range of limits and of
# threads. Each run must end with status 2 and one line on the standard error that says what could
# not be had, with its output in whole lines and no error blamed on a duel: never with a signal.
# A sweep of many threads needs little more room than one of a single thread and their stacks.
set -uo pipefail
duel=$(realpath "$1")
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Cards of every kind of summon, for the sweeps.
families=(hero link_monsters number)
# The room that a thread's stack takes, in KiB, with its guard page.
ulimit -S -s 8192
stack=$((8192 + 4))

# run LIMIT WORDS...: runs the program in an address space of LIMIT KiB.
run() {
  local limit=$1
  shift
  (ulimit -v "$limit" && exec timeout 120 "$duel" "$@") >"$out" 2>"$err"
}

# least WORDS...: the least address space, in KiB to within 256, in which the command runs to its
# end.
least() {
  local low=0 high=$((4 << 20))
  while ((high - low > 256)); do
    local middle=$(((low + high) / 2))
    run "$middle" "$@"
    if (($? <= 1)); then high=$middle; else low=$middle; fi
  done
  echo "$high"
}

failures=0
# expect LIMIT WORDS...: the run is short of memory, and says so.
expect() {
  run "$@"
  local status=$?
  local said
  said=$(<"$err")
  if ((status != 2)) || [[ $(wc -l <"$err") != 1 || -n $(tail -c 1 "$err") ]] ||
    ! grep -Eqx 'duel: (.*: )?out of memory|duel: cannot start a thread: .*' <<<"$said" ||
    [[ -n $(tail -c 1 "$out") ]] || grep -q '^error: ' "$out"; then
    echo "duel ${*:2} in $1 KiB: status $status; not 2 and one line that says what ran out:"
    cat "$err"
    echo "and the output ends with:"
    tail -n 2 "$out"
    ((++failures))
  fi
}

help=$(least --help)
play=$(least play --duels 3)
sweep=$(least sweep "${families[@]}" --rounds 2 --jobs 1)
if ((play <= help || sweep <= help)); then
  echo "a duel takes no memory beyond what the program starts with: $help, $play and $sweep KiB"
  exit 1
fi

# A thread beyond the first needs its stack and the little that it uses of the heap: no room held
# for a heap of its own, which would cost far more than the sweep uses.
for jobs in 16 32; do
  many=$(least sweep "${families[@]}" --rounds 2 --jobs "$jobs")
  most=$((sweep + (jobs - 1) * (stack + 4096)))
  if ((many > most)); then
    echo "a sweep of $jobs threads needs $many KiB, more than $most: $sweep for one thread, and" \
      "its stack and 4 MiB for each other"
    ((++failures))
  fi
done

# Short of memory before the command is read, as it begins to play, and as it plays.
for limit in $((help - 1024)) "$help" $(((help + play) / 2)) $((play - 256)); do
  expect "$limit" play --duels 3 --quiet
  expect "$limit" play --duels 3
done
# Short of memory with one thread and with many, each of which may be the one that runs out.
for jobs in 1 2 8 32; do
  for room in "$help" $(((help + sweep) / 2)) $((sweep - 256)); do
    expect $(((jobs - 1) * stack + room)) sweep "${families[@]}" --rounds 2 --jobs "$jobs"
  done
done
exit $((failures > 0))
