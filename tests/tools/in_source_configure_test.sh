#!/usr/bin/env bash
# Usage: in_source_configure_test.sh REPOSITORY
# In a scratch copy of the repository's tracked files, a configure whose build folder is the
# checkout's own, however it is named, or lies in a folder of its sources, is refused with one line
# that says where to configure, and so is one of a project that adds this one with such a top build
# folder, or adds it twice. A refused configure changes no tracked file and leaves nothing among the
# work tree's changes, and what it leaves spoils no later configure: each is refused again in the
# same way, whatever generator it asks for. So is a configure whose checkout's path or build
# folder's holds a character that the build files cannot write. A folder of sources is not taken for
# one that a refused configure left for the name of a file in it. Build folders in build/, in a
# folder of the user's own and outside the checkout still configure and build, the carried data
# included, whatever the refused configures left in the data folder and among the sources.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source=$dir/source

mkdir "$source"
(cd "$repository" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$source" ||
  { echo "The tracked files could not be copied."; exit 1; }
git_here() { git -C "$source" -c user.name=test -c user.email=test@example.com "$@"; }
{ git_here init -q && git_here add -A && git_here commit -qm tracked; } ||
  { echo "The copy could not be committed."; exit 1; }
ln -s "$source" "$dir/link"
cd "$source" || exit 1

# The lines that say where to configure, by the case's name for them.
# shellcheck disable=SC2016 # the backquotes are the lines' own
declare -A lines=(
  [own]='Configure in a build folder of its own: run `make`, or `cmake -B FOLDER`.'
  [below]='Give it a build folder of its own: add_subdirectory(FOLDER duelwright).'
  [checkout]='Configure in a folder of your own, not in the checkout of Duelwright.'
  [twice]='Added twice: add it once, with add_subdirectory(FOLDER duelwright).'
)
line_of() {
  if [[ $1 == sources:* ]]; then
    echo "Configure in build/ or a folder of your own: ${1#sources:}/ holds sources."
  else
    echo "${lines[$1]}"
  fi
}

# A project around the checkout that configures in its own folder and adds the checkout without a
# build folder would give it the checkout's own; another gives it a new folder in engine/, and
# another adds it twice.
cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(AddsIt LANGUAGES CXX)
add_subdirectory(source)
CMAKE
mkdir "$dir/inside"
cat >"$dir/inside/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(AddsItInside LANGUAGES CXX)
add_subdirectory(../source "${CMAKE_CURRENT_SOURCE_DIR}/../source/engine/added")
CMAKE
mkdir "$dir/twice"
cat >"$dir/twice/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(AddsItTwice LANGUAGES CXX)
add_subdirectory(../source duelwright)
add_subdirectory(../source again)
CMAKE

# Each top-level folder of the tracked files is a folder of the sources.
cases=$(git_here ls-files | sed -n 's|/.*||p' | sort -u | sed 's/.*/.|-S . -B &|sources:&/')
cases+=$'\n'$(
  cat <<'CASES'
.|.|own
.|.|own
.|. -G Ninja|own
.|-S . -B .|own
.|-S . -B ./|own
.|-S . -B $dir/link|own
.|-S $dir/link -B .|own
.|-S tests/outside -B .|checkout
.|.|own
.|-S tests/outside -B . -G Ninja|checkout
data/cards|-G Ninja ../..|sources:data
data/cards|-G Ninja ../..|sources:data
docs|..|sources:docs
.|-S . -B docs/new|sources:docs
.|-S . -B $dir/link/engine/new|sources:engine
.|-S tests/outside -B data/cards|sources:data
.|-S . -B data/cards/new.tsv|sources:data
.|-S . -B data/cards/new.tsv -G Ninja|sources:data
.|-S tests/outside -B tests/outside -G Ninja|sources:tests
.|-S $dir -B $dir|below
.|-S $dir/inside -B $dir/inside/build|below
.|-S $dir/twice -B $dir/twice/build|twice
CASES
)

failed=0
# refused FOLDER LINE ARGUMENT...: the configure, run in the folder, is refused with this line
# alone and leaves no changes in the work tree.
refused() {
  local folder=$1 line=$2 output status changes
  shift 2
  output=$(cd "$folder" && timeout 60 cmake "$@" 2>&1)
  status=$?
  if [[ $status == 0 ]] || ! grep -qxF -- "  $line" <<<"$output" ||
    [[ $(grep -c '^CMake Error' <<<"$output") != 1 ]]; then
    echo "'cmake $*' in $folder/ was not refused with this line alone: $line"
    echo "$output" | tail -n 15
    failed=1
  fi
  changes=$(git_here status --porcelain --untracked-files=all)
  if [[ -n $changes ]]; then
    echo "'cmake $*' in $folder/ left changes in the work tree:"
    echo "$changes" | head -n 15
    git_here reset -q --hard && git_here clean -qfd
    failed=1
  fi
}

# The folder to run in, the configure's arguments, and the line it must say.
while IFS='|' read -r folder arguments line; do
  # shellcheck disable=SC2016 # the cases write $dir for the scratch folder
  read -ra words <<<"${arguments//'$dir'/$dir}"
  refused "$folder" "$(line_of "$line")" "${words[@]}"
done <<<"$cases"

# A checkout, here reached by a link, or a build folder whose path holds what the build files
# cannot write is refused with a line that names the character. CMake takes a backslash for a '/',
# so the build of the Makefile's commands refuses a checkout whose path holds one.
number=0
for character in ';' '"' '#' '<' '>' '|' '?' '['; do
  number=$((number + 1))
  ln -s "$source" "$dir/a${character}b"
  refused . "The checkout's path holds a '$character', which the build cannot take: move it." \
    -S "$dir/a${character}b" -B "$dir/away$number"
  refused . "The build folder's path holds a '$character', which the build cannot take." \
    -S . -B "$dir/b${character}x"
  rm "$dir/a${character}b"
done
# A line feed or a carriage return, named as '\n' or '\r', so that the line is one.
for character in $'\n' $'\r'; do
  number=$((number + 1))
  shown=${character/$'\n'/\\n}
  shown=${shown/$'\r'/\\r}
  ln -s "$source" "$dir/a${character}b"
  refused . "The checkout's path holds a '$shown', which the build cannot take: move it." \
    -S "$dir/a${character}b" -B "$dir/away$number"
  refused . "The build folder's path holds a '$shown', which the build cannot take." \
    -S . -B "$dir/b${character}x"
  rm "$dir/a${character}b"
done
# What CMake's own rule for configuring again or its checks of the compiler read as a reference to
# a variable.
for words in '$(x)|$(' '${x}|${' '$ENV{HOME}|$ENV{'; do
  number=$((number + 1))
  IFS='|' read -r piece shown <<<"$words"
  ln -s "$source" "$dir/a${piece}b"
  refused . "The checkout's path holds a '$shown', which the build cannot take: move it." \
    -S "$dir/a${piece}b" -B "$dir/away$number"
  refused . "The build folder's path holds a '$shown', which the build cannot take." \
    -S . -B "$dir/b${piece}x"
  rm "$dir/a${piece}b"
done
# A list holds together what lies between a '[' and its ']', ';' and all, and CMake keeps the
# build folder in the lists of its searches: one whose path holds a ']' without its '[' finds no
# package.
refused . "The build folder's path holds a lone ']', which the build cannot take." \
  -S tests/outside -B "$dir/c]x"
# A Makefile reads a ':' or a tab in a source's path as its own, where Ninja takes them.
for character in ':' $'\t'; do
  number=$((number + 1))
  shown=${character/$'\t'/\\t}
  ln -s "$source" "$dir/a${character}b"
  refused . "The checkout's path holds a '$shown', which the build cannot take: move it." \
    -S "$dir/a${character}b" -B "$dir/away$number" -G "Unix Makefiles"
  rm "$dir/a${character}b"
done
mkdir -p "$dir/a\\b/tools" && cp tools/build "$dir/a\\b/tools/"
output=$("$dir/a\\b/tools/build" dev duelwright_constants 2>&1)
status=$?
line="The checkout's path holds a '\\', which the build cannot take: move it."
if [[ $status == 0 || $output != "$line" ]]; then
  echo "tools/build in a checkout whose path holds a backslash did not stop with: $line"
  echo "$output" | tail -n 15
  failed=1
fi

# What a refused configure leaves in a folder of the sources is passed over by what it is (the
# builds below, after the refusals above left a cache and CMakeFiles/ in engine/new/), not by its
# name alone: a folder of sources that also holds a file named as a cache, or a cache, is no folder
# that such a configure left, and stops the configure with its name, since its sources would be
# left out.
for cache in '# not a cache' "$(head -n 3 engine/new/CMakeCache.txt)"; do
  mkdir engine/zz && echo 'int zz;' >engine/zz/zz.cpp && echo "$cache" >engine/zz/CMakeCache.txt
  output=$(timeout 120 cmake --preset dev 2>&1)
  status=$?
  line='engine/zz is missing from engine_folders in cmake/Layers.cmake.'
  if [[ $status == 0 ]] || [[ $(tr -s ' \n' '  ' <<<"$output") != *"$line"* ]]; then
    echo "A configure with sources in engine/zz/ beside a CMakeCache.txt that begins" \
      "'${cache%%$'\n'*}' did not stop with: $line"
    echo "$output" | tail -n 15
    failed=1
  fi
  rm -r engine/zz
done

# The build of `make test`, one in a folder of the user's own, CI's outside project and one outside
# the checkout each configure and build a target.
while read -r folder arguments; do
  # shellcheck disable=SC2086 # the arguments are split as written
  if ! output=$(timeout 120 cmake $arguments 2>&1 &&
    timeout 240 cmake --build "$folder" --target duelwright_constants duelwright_built_in_cards \
      2>&1); then
    echo "'cmake $arguments' did not configure and build after the refusals:"
    echo "$output" | tail -n 15
    failed=1
  fi
done <<CASES
build/dev --preset dev
out -B out -G Ninja
build/make -B build/make
build/outside -S tests/outside -B build/outside -G Ninja
$dir/away -S tests/outside -B $dir/away -G Ninja
CASES
exit $failed
