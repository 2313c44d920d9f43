# shellcheck shell=bash
# Sourced by the tests of the Makefile: make_project REPOSITORY DIR makes in DIR/project a small
# project with the repository's Makefile, tools/build, tools/install-deps and presets, whose duel,
# selected_duel and duel_bench record the words that they are given, and whose selected_tests is a
# test program with the one test Kept.Passes, which ctest runs too. Its configure records the cache
# values SEEN and OTHER in build/PRESET/configured, and the families of DUELWRIGHT_FAMILY, one a
# line, in build/PRESET/families; its programs write their words to words, one a line, and to
# words0, each followed by a NUL. make_words MAKE_ARGUMENT ... runs make in it, with the variables
# of the array environment (NAME=VALUE) set, through the words of the array as where it holds some,
# and prints, one a line, the name of the program that it ran and the words it gave it, or fails
# with make's output.

make_project() {
  project=$2/project
  mkdir -p "$project/tools"
  cp "$1/Makefile" "$1/CMakePresets.json" "$project/"
  cp "$1/tools/build" "$1/tools/install-deps" "$project/tools/"
  cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Variables LANGUAGES CXX)
set(DUELWRIGHT_FAMILY "" CACHE STRING "")
set(DUELWRIGHT_ONLY "" CACHE STRING "")
file(WRITE "${PROJECT_BINARY_DIR}/configured" "${SEEN}\n${OTHER}\n")
file(WRITE "${PROJECT_BINARY_DIR}/families" "")
foreach(family IN LISTS DUELWRIGHT_FAMILY)
  file(APPEND "${PROJECT_BINARY_DIR}/families" "${family}\n")
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/taken_in.txt" "")
foreach(program duel selected_duel duel_bench)
  add_custom_target(${program} COMMAND cp "${PROJECT_SOURCE_DIR}/record" ${program})
endforeach()
find_package(GTest REQUIRED)
add_executable(selected_tests tests.cpp)
target_link_libraries(selected_tests PRIVATE GTest::gtest_main)
enable_testing()
add_test(NAME kept COMMAND selected_tests --gtest_brief=1)
set_tests_properties(kept PROPERTIES LABELS gtest
  ENVIRONMENT "GTEST_OUTPUT=json:${PROJECT_BINARY_DIR}/test_results/kept.json")
CMAKE
  cat >"$project/tests.cpp" <<'CPP'
#include <gtest/gtest.h>

TEST(Kept, Passes) {}
CPP
  cat >"$project/record" <<'SH'
#!/bin/sh
printf '%s\n' "${0##*/}" "$@" >"$(dirname "$0")/../../words"
printf '%s\0' "${0##*/}" "$@" >"$(dirname "$0")/../../words0"
SH
  chmod +x "$project/record"
}

environment=()
# The words before make's command, such as setpriv and its options to run it as another user.
as=()

# Runs make in the project with the Makefile's variables from the enclosing build unset.
make_in_project() {
  (cd "$project" && ${as[@]+"${as[@]}"} env -u JOBS -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u GTEST_FILTER -u PRESET \
    -u FAMILY -u ONLY -u FILTER -u ARGS -u CMAKE_ARGS "${environment[@]}" \
    make "$@")
}

make_words() {
  rm -f "$project/words" "$project/words0"
  if ! make_in_project "$@" >"$project/make.log" 2>&1 || [[ ! -f $project/words ]]; then
    echo "make $*: ran no program:"
    cat "$project/make.log"
    return 1
  fi
  cat "$project/words"
}
