#!/usr/bin/env bash
# Usage: card_data_test.sh WRITE_CARD_DATA
# The build checks the bundled data as it writes it for the programs to carry: a folder of sound
# rows is written, and an alias that names no card of the data, or a card that bears another's
# name itself, stops the build with the file and line, writing nothing.
set -uo pipefail
writer=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

header=$'passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers'
rest=$'\tTYPE_SPELL\t-\t-\t-\t0\t0\t0\t-\t-'

failed=0
# passcode and alias of each row, apart by spaces | status | what the check must say
while IFS='|' read -r rows wanted said; do
  rm -rf "$dir/cards" "$dir/out.cpp"
  mkdir "$dir/cards"
  {
    echo "$header"
    for row in $rows; do echo "${row%:*}"$'\t'"${row#*:}$rest"; done
  } >"$dir/cards/pool.tsv"
  output=$("$writer" "$dir/cards" "$dir/out.cpp" 2>&1)
  status=$?
  expected=${said:+$dir/cards/pool.tsv:$said}
  if [[ $status != "$wanted" || $output != "$expected" ]] ||
    [[ $wanted == 0 && ! -s $dir/out.cpp ]] || [[ $wanted != 0 && -e $dir/out.cpp ]]; then
    echo "With rows '$rows': status $status, not $wanted, and said '$output', not '$expected'"
    failed=1
  fi
done <<'CASES'
5:6 6:- 7:6|0|
5:8 6:-|1|2: alias 8 is the passcode of no card
5:6 6:7 7:-|1|2: alias 6 is the passcode of a card whose alias is 7
7:6 6:7|1|3: alias 7 is the passcode of a card whose alias is this card's own passcode
CASES
exit $failed
