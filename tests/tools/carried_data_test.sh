#!/usr/bin/env bash
# Usage: carried_data_test.sh REPOSITORY [GENERATOR]
# The data that the programs carry is that of the data files as they are after every build,
# whatever their times. In a scratch checkout that takes the repository's build files and sources
# but no card scripts, only two empty ones, builds the generated data after each step (a file
# added, removed, renamed with its old time, two files swapping names, two files edited in place,
# a row added and the file set back to its old time, an older copy put in place of a file, the
# folder restored from an older backup that holds one more file), reads the family of each card
# from it, and checks that the configure step put each script in its card's family; a scripted
# card's row removed with the file's old time kept must stop the build with the card's name. Under
# a generator that configures the build again only by times, a build may stop with one line that
# says to build once more where the data changed under old times, never end with the scripts and
# the data out of step. A file whose name the build cannot carry must stop it, a file that holds
# no data must leave the data as it was written, though the build names it, and a build of an
# unchanged tree must compile and link nothing, also once a comment added to a data file, which
# leaves the data as it was, is built. The build files are those of GENERATOR, Ninja if none is
# given. The checkout lies in a folder whose path holds '[1]', '*' and '?', which its searches
# take as they are.
set -uo pipefail
repository=$(realpath "$1")
generator=${2:-Ninja}
# Ninja builds the data alone; a Makefile names no generated file, only the target that compiles it.
target=duelwright_built_in_cards
[[ $generator == Ninja* ]] && target=generated/built_in_cards.cpp
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

source="$dir/d[1]w*?/source"
build=$source/build/dev
cards=$source/data/cards
generated=$build/generated/built_in_cards.cpp
mkdir -p "$source/defaults/script/official" "$source/engine" "$cards"
touch "$source/defaults/script/official/c5.cpp" "$source/defaults/script/official/c6.cpp"
for entry in api tools engine/data engine/engine_only.h; do
  ln -s "$repository/$entry" "$source/$entry"
done
# The headers of the script layer, without the cards' scripts, which would need the repository's
# data. The layers that the writer does not need are left out, so that the build compiles little.
for entry in "$repository"/defaults/script/*; do
  case ${entry##*/} in official | goat) ;; *) ln -s "$entry" "$source/defaults/script/" ;; esac
done
cat >"$source/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(CarriedData LANGUAGES CXX)
include("$repository/cmake/Toolchain.cmake")
include("$repository/cmake/Helpers.cmake")
include("$repository/cmake/CardFiles.cmake")
include("$repository/cmake/Layers.cmake")
# The family that the configure step put each script in.
set(scripted "")
foreach(family IN LISTS card_families)
  foreach(code IN LISTS codes_of_\${family})
    string(APPEND scripted "\${code} \${family}\n")
  endforeach()
endforeach()
file(WRITE "\${PROJECT_BINARY_DIR}/scripted.txt" "\${scripted}")
CMAKE

header=$'passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers'
rest=$'\t-\tTYPE_SPELL\t-\t-\t-\t0\t0\t0\t-\t-'
# card FILE CODE...: a data file that holds these cards.
card() {
  local file=$1 code
  shift
  { echo "$header" && for code; do echo "$code$rest"; done; } >"$cards/$file"
}
# Builds the generated data, and prints "passcode family" for each card in it, followed by
# "script in FAMILY" where the configure step put the card's script in another family.
carried() {
  cmake --build "$build" --target "$target" >"$dir/log" 2>&1 ||
    { echo "The build failed:"; cat "$dir/log"; return 1; }
  awk 'FILENAME == ARGV[1] { script[$1] = $2; next }
       /kFamilies\[\] = \{/ { listing = 1; next }
       listing && /^\};/ { listing = 0 }
       listing { gsub(/[ ",]/, ""); family[count++] = $0 }
       /^    \{[0-9]+, / {
         gsub(/[{},]/, "")
         code = $1
         print code, family[$NF]
         if (code in script && script[code] != family[$NF]) print "script in", script[code]
       }' "$build/scripted.txt" "$generated" | paste -sd ' '
}

card shoal.tsv 5
card reef.tsv 6
if ! cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Dev >"$dir/log" 2>&1; then
  echo "The scratch checkout does not configure:"
  cat "$dir/log"
  exit 1
fi

failed=0
once_more='The data files changed since the build was configured: build once more.'
# words run in the data folder | the cards carried after a build, or "refused:" and what the
# configure step says | "kept" where the step leaves every time as it was.
while IFS='|' read -r words wanted kept; do
  (cd "$cards" && eval "$words")
  got=$(carried)
  status=$?
  # A Makefile configures the build again only as the build starts, and only by times: a build that
  # finds what the files hold changed under their old times stops, with one line that says to
  # build once more, and the next one configures the build again. None ends with the scripts and
  # the data out of step.
  if [[ $status != 0 && $kept == kept && $generator != Ninja* ]] &&
    grep -qxF "  $once_more" "$dir/log"; then
    got=$(carried)
    status=$?
  fi
  if [[ $wanted == refused:* ]]; then
    if [[ $status == 0 || $(tr -s ' \n' '  ' <"$dir/log") != *"${wanted#refused:}"* ]]; then
      echo "After '$words', the build was not refused with '${wanted#refused:}':"
      tail -n 15 "$dir/log"
      failed=1
    fi
  elif [[ $status != 0 ]]; then
    echo "After '$words': $got"
    exit 1
  elif [[ $got != "$wanted" ]]; then
    echo "After '$words', the programs carry '$got', not '$wanted'."
    failed=1
  fi
done <<'STEPS'
true|5 shoal 6 reef
card zz.tsv 7|5 shoal 6 reef 7 zz
rm zz.tsv|5 shoal 6 reef
touch -d 2001-01-01 shoal.tsv && mv shoal.tsv lagoon.tsv|5 lagoon 6 reef
mv reef.tsv x && mv lagoon.tsv reef.tsv && mv x lagoon.tsv|5 reef 6 lagoon
card reef.tsv 6 && card lagoon.tsv 5 7|5 lagoon 6 reef 7 lagoon
touch -r reef.tsv ../then && card reef.tsv 5 6 && card lagoon.tsv 7 && touch -r ../then reef.tsv lagoon.tsv|5 reef 6 reef 7 lagoon|kept
card ../older.tsv 5 6 11 && touch -d 2001-01-01 ../older.tsv && cp -p ../older.tsv reef.tsv|5 reef 6 reef 7 lagoon 11 reef|kept
cp -a . ../backup && card ../backup/cove.tsv 12 && touch -d 2001-01-01 ../backup/cove.tsv ../backup && cd .. && rm -rf cards && cp -a backup cards|5 reef 6 reef 7 lagoon 11 reef 12 cove|kept
touch -r reef.tsv ../then && card reef.tsv 5 11 && touch -r ../then reef.tsv|refused:defaults/script/official/c6.cpp has no data row|kept
card reef.tsv 5 6 11|5 reef 6 reef 7 lagoon 11 reef 12 cove
STEPS

# A file whose name the build cannot carry stops the build, which names it as it is, even beside the
# file that a search of the folder would take it for; once it is gone, the data follows the files.
card x.tsv 8
card '\x.tsv' 9
if carried >/dev/null || ! grep -qF 'data/cards/\x.tsv: a family takes' "$dir/log"; then
  echo "A data file named '\\x.tsv', beside x.tsv, did not stop the build with its name:"
  cat "$dir/log"
  failed=1
fi
rm "$cards/x.tsv" "$cards/\\x.tsv"
got=$(carried) || exit 1
if [[ $got != "5 reef 6 reef 7 lagoon 11 reef 12 cove" ]]; then
  echo "Once the file that stopped the build is gone, the programs carry '$got'."
  failed=1
fi

# A file that holds no data changes the folder but not the data, which is left as it was written.
written=$(stat -c %y "$generated")
touch "$cards/notes.txt"
carried >/dev/null || exit 1
if [[ $(stat -c %y "$generated") != "$written" ]]; then
  echo "A file that holds no data made the build write the data again."
  failed=1
fi
# But the folder changed, so the build configured itself again and named the file.
if ! grep -q "data/cards/notes.txt" "$dir/log"; then
  echo "The build did not name the file that it does not read:"
  cat "$dir/log"
  failed=1
fi
# The data compiled, a build of the unchanged tree compiles and links nothing, and does not write
# the data again: what the files hold is checked before the build, which then has nothing to do.
if ! cmake --build "$build" --target duelwright_built_in_cards >"$dir/log" 2>&1; then
  echo "The carried data does not compile:"
  cat "$dir/log"
  failed=1
fi
# idle: a build that has nothing to do.
idle() {
  if [[ $generator == Ninja* ]]; then
    cmake --build "$build" --target duelwright_built_in_cards -- -d explain >"$dir/log" 2>&1
    grep -q "^ninja: no work to do" "$dir/log"
  else
    cmake --build "$build" --target duelwright_built_in_cards >"$dir/log" 2>&1 &&
      ! grep -Eq "Re-run cmake|Configuring|Writing|Building|Linking" "$dir/log"
  fi
}
if ! idle; then
  echo "A build of an unchanged tree has work to do:"
  cat "$dir/log"
  failed=1
fi
# A comment changes a file but not the data: the build that follows leaves the data as it was and
# compiles nothing, and the one after it has nothing to do.
written=$(stat -c %y "$generated")
echo '# a comment' >>"$cards/reef.tsv"
if ! cmake --build "$build" --target duelwright_built_in_cards >"$dir/log" 2>&1 ||
  grep -q "Building" "$dir/log" || [[ $(stat -c %y "$generated") != "$written" ]]; then
  echo "A comment added to a data file made the build write or compile the data again:"
  cat "$dir/log"
  failed=1
fi
if ! idle; then
  echo "After a comment added to a data file was built, a build of the unchanged tree has work to do:"
  cat "$dir/log"
  failed=1
fi
exit $failed
