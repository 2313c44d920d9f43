#!/usr/bin/env bash
# Usage: moved_checkout_test.sh DUEL DATA_FROM_PROGRAMS
# Lays out the duel program and data/ elsewhere as they lie in the checkout, as a moved checkout
# would, and checks that the program reads the sample decks beside it and not those of where it was
# built. The printed data it carries from its build.
set -euo pipefail
duel=$(realpath "$1") data_from_programs=$2
place=$(mktemp -d -p "$(dirname "$duel")" moved.XXXXXX)
trap 'rm -rf "$place"' EXIT

programs=$place
rest=$data_from_programs
while [[ $rest == ../* ]]; do
  programs+=/up
  rest=${rest#../}
done
mkdir -p "$programs"
data=$(realpath -m "$programs/$data_from_programs")
cp -r "$(dirname "$duel")/$data_from_programs" "$data"
# A link keeps the program's own path, and costs nothing.
cp -l "$duel" "$programs/duel" 2>/dev/null || cp "$duel" "$programs/duel"

cd /
"$programs/duel" play --quiet >/dev/null || { echo "the moved program fails"; exit 1; }
printf 'nonsense\n' >"$data/decks/blackwing.txt"
if "$programs/duel" play --quiet 2>"$place/err" >/dev/null ||
  ! grep -qF "$data/decks/blackwing.txt:1: 'nonsense' is not a passcode" "$place/err"; then
  echo "the moved program does not read the data beside it:"
  cat "$place/err"
  exit 1
fi
