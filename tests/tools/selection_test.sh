#!/usr/bin/env bash
# Usage: selection_test.sh REPOSITORY
# A build of one family must have the scripts of the cards that its tests place from other
# families, and not their tests. Picks from the repository a test file that names another family's
# scripted card by its passcode, and one that names one by a CARD_ name, configures a build of that
# test file's family alone, and checks what the build takes in and what it says of it.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$repository" || exit 1

# The family of every card that has a script, and the passcodes of the CARD_ names.
declare -A scripted family_of code_of
for script in defaults/script/*/c*.cpp; do
  script=${script##*/c}
  scripted[${script%.cpp}]=1
done
while IFS=$'\t' read -r code family; do
  [[ -n ${scripted[$code]:-} ]] && family_of[$code]=$family
done < <(awk -F'\t' '$1 ~ /^[0-9]+$/ {
  f = FILENAME; sub(/.*\//, "", f); sub(/[.]tsv$/, "", f); print $1 "\t" f }' data/cards/*.tsv)
while read -r name code; do
  code_of[$name]=$code
done < <(sed -nE 's/.*constexpr Passcode (CARD_[A-Z0-9_]+) = ([0-9]+);.*/\1 \2/p' \
  defaults/script/card_counter_constants.h)

# Prints "family other word" for the first test file in which a match of the pattern ends in a
# word that names a scripted card of another family: a passcode, or a CARD_ name.
pick() {
  local test family word code other
  for test in tests/cards/*_test.cpp; do
    family=${test##*/}
    family=${family%_test.cpp}
    # A test file that no family's data file names is built only with every family.
    [[ -f data/cards/$family.tsv ]] || continue
    for word in $(grep -ohE "$1" "$test" | grep -oE '[A-Z0-9_]+$' | sort -u); do
      code=${code_of[$word]:-$word}
      other=${family_of[$code]:-}
      if [[ -n $other && $other != "$family" ]]; then
        echo "$family $other $word"
        return
      fi
    done
  done
}
failed=0
by_code=$(pick 'constexpr Passcode k[A-Za-z]+ = [0-9]+')
by_name=$(pick '\bCARD_[A-Z0-9_]+')
for picked in "$by_code" "$by_name"; do
  if [[ -z $picked ]]; then
    echo "No test file names another family's card; the check has nothing to try."
    exit 1
  fi
  read -r family other word <<<"$picked"
  build=$dir/build_$family
  if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Dev "-DDUELWRIGHT_FAMILY=$family" \
    >"$dir/log" 2>&1; then
    echo "The build of $family alone does not configure:"
    tail -n 20 "$dir/log"
    failed=1
    continue
  fi
  if ! grep -qE "^  $other: .*\b$word\b.* in tests/cards/${family}_test.cpp" "$build/taken_in.txt"; then
    echo "The build of $family alone does not say that it takes in $other for $word:"
    cat "$build/taken_in.txt"
    failed=1
  fi
  linked=$(grep '^build selected_tests:' "$build/build.ninja")
  if [[ $linked != *"/duelwright_cards_$other.dir/"* ]]; then
    echo "The tests of $family alone do not have the scripts of $other, whose card $word they name."
    failed=1
  fi
  if [[ $linked == *"/tests/cards/${other}_test.cpp.o"* ]]; then
    echo "The tests of $family alone run those of $other too."
    failed=1
  fi
done
exit $failed
