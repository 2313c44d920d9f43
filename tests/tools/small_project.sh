# shellcheck shell=bash
# Sourced by the tests of tools/build: small_project REPOSITORY FOLDER NAME makes in FOLDER a project
# named NAME with the repository's tools/build and presets, which needs no compiler and takes the
# variables that tools/build gives the configure step, and whose CMakeLists.txt goes on with what
# it is given on its standard input.
small_project() {
  mkdir -p "$2/tools"
  cp "$1/tools/build" "$2/tools/"
  cp "$1/CMakePresets.json" "$2/"
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo "project($3 LANGUAGES NONE)"
    echo 'set(DUELWRIGHT_FAMILY "" CACHE STRING "")'
    echo 'set(DUELWRIGHT_ONLY "" CACHE STRING "")'
    cat
  } >"$2/CMakeLists.txt"
}
