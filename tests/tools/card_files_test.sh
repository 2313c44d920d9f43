#!/usr/bin/env bash
# Usage: card_files_test.sh REPOSITORY
# The configure step reads the data files for the passcodes of the card files. In a scratch
# checkout of a few files, for each case: a passcode with leading zeros is the card file's, a file
# beyond the bound that the programs hold to is refused at once with its name, however large, and
# so is a file whose name the step or the build files cannot keep whole, or, if its family has
# scripts, give to the family's target and files, and so is a folder or a link to nothing with a
# data file's name, but for a folder of what a refused configure leaves, known by what it is and not
# by its name alone; what else the folder holds is named as not read, and so is a data file, or
# the data folder, that cannot be read, with the reason; a data folder that is missing or no folder
# is refused too. The checkout lies in a folder whose path holds '[1]', '*' and '?', which its
# searches take as they are.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

header=$'passcode\talias\ttype\tsetcodes\tattribute\trace\tlevel\tatk\tdef\tscales\tmarkers'
row=$'\t-\tTYPE_SPELL\t-\t-\t-\t0\t0\t0\t-\t-'

# cache FOLDER: a cache in the folder as CMake begins one, as a configure refused there leaves it.
cache() {
  printf '# This is the CMakeCache file.\n# For build in directory: %s\n' "$PWD/$1" >"$1/CMakeCache.txt"
}

# Makes the checkout with the card 2009101, whose row is written 002009101, and configures it after
# running the case's words in its data folder. Prints what the step said and what it sorted.
configure() {
  local source="$dir/d[1]w*?/source" build=$dir/build
  rm -rf "$source" "$build"
  mkdir -p "$source/data/cards" "$source/defaults/script/official"
  printf '%s\n' "$header" "002009101$row" "5$row" >"$source/data/cards/shoal.tsv"
  touch "$source/defaults/script/official/c2009101.cpp" "$source/defaults/script/official/c5.cpp"
  cat >"$source/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(CardFiles LANGUAGES CXX)
include("$repository/cmake/Helpers.cmake")
include("$repository/cmake/CardFiles.cmake")
message(STATUS "sorted: \${card_families} = \${codes_of_shoal}")
include("$repository/cmake/Cards.cmake")
CMAKE
  (cd "$source/data/cards" && eval "$1") || return 1
  if ((${#as[@]})); then
    mkdir "$build"
    chown "$uid:$uid" "$build"
  fi
  "${as[@]}" timeout 60 cmake -S "$source" -B "$build" 2>&1
}

# The user that configures; root reads every file, so its cases of files that cannot be read run as
# a user of no account of its own.
as=()
uid=65534

failed=0
# words run in the data folder | ok or refused | what the step must say
while IFS='|' read -r words outcome said; do
  output=$(configure "$words")
  status=$?
  # CMake breaks a long message over lines.
  flat=$(tr -s ' \r\n' '   ' <<<"$output")
  if [[ $outcome == ok && $status != 0 ]] || [[ $outcome == refused && $status == 0 ]] ||
    [[ $status == 124 ]] || [[ $flat != *"$said"* ]]; then
    echo "With '$words': status $status, and not '$said' in what the step said:"
    echo "$output" | tail -n 15
    failed=1
  fi
done <<'CASES'
true|ok|sorted: shoal = 2009101;5
cd .. && rm -r cards|refused|data/cards: cannot be read: No such file or directory
cd .. && rm -r cards && touch cards|refused|data/cards: cannot be read: Not a directory
truncate -s 100G huge.tsv|refused|data/cards/huge.tsv: larger than 268435456 bytes, the most that a data file may hold
truncate -s 268435457 huge.tsv|refused|data/cards/huge.tsv: larger than 268435456 bytes
ln -s /dev/zero huge.tsv|ok|sorted: huge;shoal = 2009101;5
touch 'x;y.tsv'|refused|data/cards/x;y.tsv: a family takes the name of its data file, and a family's name may not hold a ';'.
touch 'a;b;c.tsv' z.tsv|refused|data/cards/a;b;c.tsv: a family takes
touch 'quo"te.tsv'|refused|data/cards/quo"te.tsv: a family takes the name of its data file, and a family's name may not hold a double quote, a backslash, a '|', a line feed or a carriage return.
touch 'back\slash.tsv'|refused|data/cards/back\slash.tsv: a family takes
touch '\x.tsv'|refused|data/cards/\x.tsv: a family takes the name of its data file, and a family's name may not hold a double quote, a backslash, a '|', a line feed or a carriage return.
touch '\x.tsv' x.tsv|refused|data/cards/\x.tsv: a family takes
touch '\\.tsv'|refused|data/cards/\\.tsv: a family takes
touch 'a\\b.tsv'|refused|data/cards/a\\b.tsv: a family takes
touch 'a;\b.tsv'|refused|data/cards/a;\b.tsv: a family takes the name of its data file, and a family's name may not hold a double quote, a backslash
touch $'line\nfeed.tsv'|refused|data/cards/line\nfeed.tsv: a family takes the name of its data file, and a family's name may not hold a double quote, a backslash, a '|', a line feed or a carriage return.
touch $'carriage\rreturn.tsv'|refused|data/cards/carriage\rreturn.tsv: a family takes
touch $'a;b\nc.tsv'|refused|data/cards/a;b\nc.tsv: a family takes the name of its data file, and a family's name may not hold a double quote
touch $'a[b\n]\r.tsv' z.tsv|refused|data/cards/a[b\n]\r.tsv: a family takes the name of its data file, and a family's name may not hold a double quote
touch "x$(printf '\174')y.tsv"|refused|data/cards/x|y.tsv: a family takes
touch 'a[b.tsv'|refused|data/cards/a[b.tsv: a family takes the name of its data file, and a family's name must hold as many '[' as ']'.
touch 'a]b[[c]d.tsv' 'e[[f]g.tsv'|refused|data/cards/e[[f]g.tsv: a family takes
touch 'a]b[c].tsv'|refused|data/cards/a]b[c].tsv: a family takes
touch '$<1:x>.tsv'|refused|data/cards/$<1:x>.tsv: a family takes the name of its data file, and a family's name may not hold '$<' with a '>' after it.
touch 'x$<SEMICOLON>y.tsv'|refused|data/cards/x$<SEMICOLON>y.tsv: a family takes
touch '$<0:x>y.tsv'|refused|data/cards/$<0:x>y.tsv: a family takes
touch '${x}.tsv'|refused|data/cards/${x}.tsv: a family takes the name of its data file, and a family's name may not hold '${', nor a '$' and a '{' with only letters, digits and '_.+-' between them.
touch '$ENV{HOME}.tsv'|refused|data/cards/$ENV{HOME}.tsv: a family takes
touch 'a.$+{x}.tsv'|refused|data/cards/a.$+{x}.tsv: a family takes
touch '$ {x}.tsv' 'x$.tsv'|ok|sorted: $ {x};shoal;x$ = 2009101;5
touch '$<x.tsv' 'x>.tsv' 'x[1].tsv' 'y]1[.tsv'|ok|sorted: $<x;shoal;x>;x[1];y]1[ = 2009101;5
touch 'a b.tsv' '@x@.tsv' '#x.tsv' 'x??=y.tsv' 'é.tsv'|ok|sorted: #x;@x@;a b;shoal;x??=y;é = 2009101;5
touch "$(printf 'a%.0s' {1..250}).tsv" $'t\tab.tsv'|ok|sorted: aaaaaaaaaa
touch x.TSV README.md .x|ok|Not read, as only a file named <family>.tsv, with a name before the .tsv, holds data: data/cards/.x data/cards/x.TSV -- sorted: shoal = 2009101;5
touch $'README.md\nq' $'x.tsv\ny' $'c\rr' 'a\\b.md' && mkdir sub|ok|holds data: data/cards/README.md\nq data/cards/a\\b.md data/cards/c\rr data/cards/sub data/cards/x.tsv\ny -- sorted: shoal = 2009101;5
mkdir y.tsv|refused|data/cards/y.tsv: a folder, not a data file: only a regular file holds data.
mkdir sub && ln -s sub y.tsv|refused|data/cards/y.tsv: a folder, not a data file: only a regular file holds data.
mkdir -p y.tsv/CMakeFiles && cache y.tsv && touch y.tsv/.x|refused|data/cards/y.tsv: a folder, not a data file
mkdir -p sub/CMakeFiles && ln -s sub y.tsv|refused|data/cards/y.tsv: a folder, not a data file
mkdir -p 'n[1]*?.tsv/CMakeFiles' m.tsv && cache 'n[1]*?.tsv' && cache m.tsv && cache . && mkdir CMakeFiles|ok|holds data: data/cards/CMakeCache.txt, left by a refused configure: it may be removed data/cards/CMakeFiles, left by a refused configure: it may be removed data/cards/m.tsv, left by a refused configure: it may be removed data/cards/n[1]*?.tsv, left by a refused configure: it may be removed -- sorted: shoal = 2009101;5
mkdir alien.tsv && printf '%s\n' "$header" "7$row" >alien.tsv/CMakeCache.txt|refused|data/cards/alien.tsv: a folder, not a data file
mkdir -p alien.tsv/CMakeFiles && echo '# not a cache' >alien.tsv/CMakeCache.txt|refused|data/cards/alien.tsv: a folder, not a data file
mkdir alien.tsv && cache alien.tsv && touch alien.tsv/CMakeFiles|refused|data/cards/alien.tsv: a folder, not a data file
mkdir -p alien.tsv sub/CMakeFiles && cache alien.tsv && ln -s ../sub/CMakeFiles alien.tsv|refused|data/cards/alien.tsv: a folder, not a data file
echo '# not a cache' >CMakeCache.txt && touch CMakeFiles|ok|holds data: data/cards/CMakeCache.txt data/cards/CMakeFiles -- sorted: shoal = 2009101;5
ln -s nowhere dang.tsv|refused|data/cards/dang.tsv: a link to nothing, not a data file: only a regular file holds data.
printf '%s\n' "$header" "7$row" >../x && ln -s ../x link.tsv|ok|sorted: link;shoal = 2009101;5
touch .tsv|refused|data/cards/.tsv: a family takes the name of its data file, and '.tsv' alone names none: the programs pass it over as a hidden file's name.
mv shoal.tsv .tsv|refused|data/cards/.tsv: a family takes
mv shoal.tsv 'A-z_0+9.x.tsv' && touch A-z_0+9.y.tsv|ok|sorted: A-z_0+9.x;A-z_0+9.y =
mv shoal.tsv 'a b.tsv'|refused|data/cards/a b.tsv: a family takes the name of its data file, and a family with scripts, whose name is given to a target of the build, may hold only ASCII letters, digits and '_.+-' (one without scripts may hold more).
mv shoal.tsv '@x@.tsv'|refused|data/cards/@x@.tsv: a family takes the name of its data file, and a family with scripts, whose name is given to a target
mv shoal.tsv 'é.tsv'|refused|data/cards/é.tsv: a family takes the name of its data file, and a family with scripts, whose name is given to a target
mv shoal.tsv "$(printf 'a%.0s' {1..200}).tsv"|refused|.tsv: a family takes the name of its data file, and a family with scripts, whose name is given to files of the build, may be
CASES

# A file that cannot be read stops the step at once, with one line that names it and says why. As
# root, they run as the other user where that user can read the checkout; the case is shown only
# where the file is indeed unreadable to whoever configures.
if ((EUID == 0)); then
  chmod 755 "$dir"
  as=(setpriv "--reuid=$uid" "--regid=$uid" --clear-groups env HOME=/nonexistent)
  if ! "${as[@]}" test -r "$repository/cmake/CardFiles.cmake" 2>/dev/null; then
    echo "Skipped: no other user can read $repository, so files that cannot be read are not tried."
    as=(skip)
  fi
fi
while IFS='|' read -r words file; do
  [[ ${as[0]:-} != skip ]] || break
  output=$(configure "$words")
  status=$?
  unread="$dir/d[1]w*?/source/data/cards/$file"
  if "${as[@]}" test -r "$unread"; then
    echo "Skipped: data/cards/$file, made unreadable, is still read by this user."
    continue
  fi
  said="data/cards${file:+/$file}: cannot be read: Permission denied"
  if [[ $status == 0 || $(grep -c "CMake Error" <<<"$output") != 1 ]] ||
    ! grep -qxF "  $said" <<<"$output"; then
    echo "With '$words': status $status, and not one error saying '$said':"
    echo "$output" | tail -n 15
    failed=1
  fi
done <<'CASES'
chmod 000 shoal.tsv|shoal.tsv
chmod 000 .|
printf '%s\n' "$header" "7$row" >../x && chmod 000 ../x && ln -s ../x link.tsv|link.tsv
CASES
as=()

# A family with scripts may have as long a name as the step says it may, and not one byte longer.
long() { echo "mv shoal.tsv $(printf 'a%.0s' $(seq "$1")).tsv"; }
most=$(configure "$(long 250)" | tr -s ' \n' '  ' |
  sed -nE 's/.* may be ([0-9]+) bytes long at most .*/\1/p')
if [[ -z $most ]] || ! configure "$(long "$most")" >/dev/null ||
  configure "$(long $((most + 1)))" >/dev/null; then
  echo "A family with scripts and a name of ${most:-no} bytes, the most that the step allows, is" \
    "refused, or one a byte longer is not."
  failed=1
fi
exit $failed
