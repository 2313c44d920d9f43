#!/usr/bin/env bash
# Usage: patterned_checkout_test.sh REPOSITORY
# A copy of the repository's tracked files in a folder whose path holds a '*', which a search would
# read as a pattern, and '$x', which the compiler cache would read as a variable, configures and
# builds as the checkout does anywhere: its script table holds every card file, the digest of its
# data files, taken at configure and before a build, is that of the same files elsewhere, a layer
# compiles, and the check of the engine's headers finds them. A project that adds
# it with a build folder in its docs/ is refused, and docs/ keeps its files.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source="$dir/d*w\$x/source"
build=$source/build/dev

mkdir -p "$source"
(cd "$repository" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$source" ||
  { echo "The tracked files could not be copied."; exit 1; }
cd "$source" || exit 1
if ! (cmake --preset dev >"$dir/log" 2>&1); then
  echo "The copy does not configure:"
  tail -n 15 "$dir/log"
  exit 1
fi

failed=0
cards=$(printf '%s\n' defaults/script/{official,goat}/c*.cpp | wc -l)
scripts=$(grep -c '^    {[0-9]*, c[0-9]*::Load},$' "$build/generated/duelwright_script_table.cpp")
if [[ $scripts != "$cards" ]]; then
  echo "The script table holds $scripts scripts, not the $cards card files."
  failed=1
fi

# The digest of the same files in a folder of a plain name.
cp -a data/cards "$dir/plain"
cmake -Dfolder="$dir/plain" -Doutput="$dir/plain.digest" -P cmake/CardDataDigest.cmake
checked=$build/generated/card_data.checked
if ! cmp -s "$dir/plain.digest" "$checked"; then
  echo "The configure step took the digest $(<"$checked"), not $(<"$dir/plain.digest")."
  failed=1
fi
cmake --build "$build" --target duelwright_check_card_data >"$dir/log" 2>&1
if ! cmp -s "$dir/plain.digest" "$checked"; then
  echo "The check before a build took the digest $(<"$checked"), not $(<"$dir/plain.digest")."
  failed=1
fi

if ! cmake --build "$build" --target duelwright_constants >"$dir/log" 2>&1; then
  echo "A layer does not compile:"
  tail -n 15 "$dir/log"
  failed=1
fi

if ! ctest --test-dir "$build" -R '^cards_cannot_include_engine$' --output-on-failure \
  >"$dir/log" 2>&1; then
  echo "The check of the engine's headers failed:"
  tail -n 15 "$dir/log"
  failed=1
fi

mkdir "$dir/adds"
cat >"$dir/adds/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(AddsIt LANGUAGES NONE)
add_subdirectory("../d*w$x/source" "${CMAKE_CURRENT_SOURCE_DIR}/../d*w$x/source/docs")
CMAKE
# CMake leaves its CMakeFiles/ there, as it does in any build folder.
files() { find docs -path docs/CMakeFiles -prune -o -print | sort; }
before=$(files)
output=$(cmake -S "$dir/adds" -B "$dir/adds/build" 2>&1)
if ! grep -qF 'Give it a build folder of its own' <<<"$output"; then
  echo "A project that gives it a build folder in docs/ was not refused:"
  echo "$output" | tail -n 15
  failed=1
fi
if [[ $(files 2>&1) != "$before" ]]; then
  echo "The refused configure changed docs/, which now holds: $(files 2>&1)"
  failed=1
fi
exit $failed
