#!/usr/bin/env bash
# Usage: output_test.sh DUEL
# Gives the duel program output that cannot be written: a full device, a file at the limit on its
# size, a closed descriptor and a pipe that no one reads, with SIGPIPE ignored. Each run must say why on the standard error, exit
# with 2 and, where it would play on, stop. Then has two runs append to one file at once: their
# lines must come out whole.
set -uo pipefail
duel=$(realpath "$1")
err=$(mktemp)
first=$(mktemp)
second=$(mktemp)
both=$(mktemp)
trap 'rm -f "$err" "$first" "$second" "$both"' EXIT

# expect STATUS REASON WHAT
expect() {
  if [[ $1 != 2 ]] || [[ $(<"$err") != "duel: cannot write the output: $2" ]]; then
    echo "$3: status $1, not 2; the standard error holds:"
    cat "$err"
    exit 1
  fi
}

# Were it to play on, the runs below would outlast this.
limit=(timeout 120)

"$duel" play >/dev/full 2>"$err"
expect $? "No space left on device" "play to a full device"
"$duel" sweep blackwing --rounds 2 --jobs 2 >/dev/full 2>"$err"
expect $? "No space left on device" "sweep to a full device"
"$duel" --help >/dev/full 2>"$err"
expect $? "No space left on device" "help to a full device"
(
  ulimit -f 10
  "${limit[@]}" "$duel" play --duels 100 >"$first" 2>"$err"
)
expect $? "File too large" "play to a file at the limit on its size"
"${limit[@]}" "$duel" play --duels 100000000 --quiet >&- 2>"$err"
expect $? "Bad file descriptor" "play to a closed descriptor"
(
  trap '' PIPE
  "${limit[@]}" "$duel" play --duels 100000000 2>"$err" | head -n 1 >/dev/null
  exit "${PIPESTATUS[0]}"
)
expect $? "Broken pipe" "play to a pipe that no one reads"

"$duel" play --duels 30 --seed 1 >"$first"
"$duel" play --duels 30 --seed 1000 >"$second"
"$duel" play --duels 30 --seed 1 >>"$both" &
"$duel" play --duels 30 --seed 1000 >>"$both"
wait
if ! cmp -s <(sort "$first" "$second") <(sort "$both"); then
  echo "two runs that append to one file splice their lines:"
  diff <(sort "$first" "$second") <(sort "$both") | head -n 6
  exit 1
fi
