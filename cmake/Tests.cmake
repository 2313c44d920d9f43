# The test programs, the other ctest checks and the benchmark.

find_package(GTest REQUIRED)

duelwright_find_files(fixture_sources tests/*.cpp)
duelwright_join_sources(fixture_unit fixture ${fixture_sources})
duelwright_add_objects(duelwright_fixture SOURCES ${fixture_unit} FOLDER tests
                       USES duelwright_runner duelwright_families GTest::gtest)

# The board fixture, with the test framework and card_script.h, is most of what a card test costs;
# it is compiled once for them all. Like the cards' header, it and its units bypass the compiler
# cache.
duelwright_add_objects(duelwright_card_test_header USES duelwright_fixture)
target_precompile_headers(duelwright_card_test_header PRIVATE [["board.h"]])
set_property(TARGET duelwright_card_test_header PROPERTY CXX_COMPILER_LAUNCHER "")

# Each test file is an object library of its own, so that a selection can link it without
# compiling it again. This gives that library's name.
function(duelwright_test_target out file)
  string(REPLACE "/" "." name "${file}")
  set(${out} duelwright_${name} PARENT_SCOPE)
endfunction()

# The program `name` (the target duelwright_<name>) from the files below tests/<folder>, which ctest
# runs in `shards` processes.
function(duelwright_add_test_program name folder shards)
  duelwright_find_files_below(files tests/${folder}/*.cpp)
  if(NOT files)
    return()
  endif()
  set(objects "")
  foreach(file IN LISTS files)
    duelwright_test_target(target ${file})
    duelwright_add_objects(${target} SOURCES ${file} USES duelwright_fixture)
    if(folder STREQUAL "cards")
      target_precompile_headers(${target} REUSE_FROM duelwright_card_test_header)
      set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER "")
    endif()
    list(APPEND objects ${target})
  endforeach()
  duelwright_add_program(duelwright_${name} OBJECTS duelwright_fixture ${objects} ${all_cards}
                         LIBRARIES GTest::gtest_main)
  set_property(TARGET duelwright_${name} PROPERTY OUTPUT_NAME ${name})

  # Each shard writes what it ran to test_results/, where tools/build counts the tests that ran.
  foreach(shard RANGE 1 ${shards})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}.${shard} COMMAND duelwright_${name} --gtest_brief=1)
    set(results "GTEST_OUTPUT=json:${PROJECT_BINARY_DIR}/test_results/${name}.${shard}.json")
    set_tests_properties(${name}.${shard} PROPERTIES LABELS gtest
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${results}")
  endforeach()
endfunction()

# The longest runs are listed first, so that they start first.
if(TARGET duel)
  add_test(NAME duel_sweep COMMAND duel sweep --rounds 2)
  add_test(NAME duel_play COMMAND duel play --duels 100 --quiet)
  # The address sanitizer needs more memory than these runs leave.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    add_test(NAME duel_out_of_memory
             COMMAND "${PROJECT_SOURCE_DIR}/tests/runner/memory_test.sh" $<TARGET_FILE:duel>)
  endif()
  add_test(NAME duel_interrupted
           COMMAND "${PROJECT_SOURCE_DIR}/tests/runner/interruption_test.sh" $<TARGET_FILE:duel>)
  add_test(NAME duel_unwritable_output
           COMMAND "${PROJECT_SOURCE_DIR}/tests/runner/output_test.sh" $<TARGET_FILE:duel>)
  add_test(NAME duel_moved COMMAND "${PROJECT_SOURCE_DIR}/tests/runner/moved_checkout_test.sh"
                                   $<TARGET_FILE:duel> "${data_from_programs}")
endif()
duelwright_add_test_program(runner_tests runner 4)
duelwright_add_test_program(card_tests cards 8)
duelwright_add_test_program(script_tests script 4)
duelwright_add_test_program(engine_tests engine 2)
duelwright_add_test_program(library_tests library 2)
duelwright_add_test_program(fixture_tests fixture 1)

add_test(NAME cards_cannot_include_engine COMMAND "${CMAKE_COMMAND}"
  "-DCOMPILER=${CMAKE_CXX_COMPILER}"
  "-DINCLUDES=$<TARGET_PROPERTY:duelwright_families,INCLUDE_DIRECTORIES>"
  "-DDEFINITIONS=$<TARGET_PROPERTY:duelwright_families,COMPILE_DEFINITIONS>"
  "-DENGINE_DIR=${PROJECT_SOURCE_DIR}/engine"
  -P "${PROJECT_SOURCE_DIR}/cmake/CheckEngineHidden.cmake")

# A layer's unit includes its files one after another, so that each sees the names that those
# before it keep to themselves; no two of its files may define one. Adds <layer>_local_names_apart.
add_executable(duelwright_local_names tools/local_names.cpp)
function(duelwright_add_local_names_test layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  add_test(NAME ${layer}_local_names_apart
           COMMAND duelwright_local_names ${arg_SOURCES} --headers ${arg_HEADERS}
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endfunction()
duelwright_find_files_below(engine_headers engine/*.h)
duelwright_add_local_names_test(engine SOURCES ${engine_sources} HEADERS ${engine_headers})
duelwright_find_files_below(api_headers api/*.h)
duelwright_add_local_names_test(api SOURCES ${api_sources} HEADERS ${api_headers})
duelwright_find_files(script_headers defaults/script/*.h)
duelwright_add_local_names_test(chain SOURCES ${chain_sources} HEADERS ${script_headers})
duelwright_find_files_below(library_headers library/*.h)
duelwright_add_local_names_test(library SOURCES ${library_sources} HEADERS ${library_headers})
duelwright_find_files_below(specific_headers defaults/script/cards_specific_functions/*.h)
duelwright_add_local_names_test(shared SOURCES ${script_sources} ${specific_sources}
                                HEADERS ${script_headers} ${specific_headers})
duelwright_find_files_below(runner_headers runner/*.h)
duelwright_add_local_names_test(runner SOURCES ${runner_sources} HEADERS ${runner_headers})
duelwright_add_local_names_test(duel_main SOURCES runner/main.cpp runner/small_blocks.cpp
                                HEADERS ${runner_headers})
duelwright_find_files(fixture_headers tests/*.h)
duelwright_add_local_names_test(fixture SOURCES ${fixture_sources} HEADERS ${fixture_headers})
add_test(NAME local_names_finds_clashes
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/local_names_test.sh"
                 $<TARGET_FILE:duelwright_local_names>)

# A selection of families has the scripts of the cards that its tests name.
add_test(NAME selection_takes_in_named_families
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/selection_test.sh" "${PROJECT_SOURCE_DIR}")
# A checkout that was moved builds in its new place.
add_test(NAME moved_checkout_builds
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/moved_build_test.sh" "${PROJECT_SOURCE_DIR}")
# A user preset builds through make where it builds in build/, and is refused, naming its folder,
# where it builds elsewhere.
add_test(NAME user_preset_folder
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/preset_folder_test.sh" "${PROJECT_SOURCE_DIR}")
# The configure step finds the passcodes of the data files as the programs read them.
add_test(NAME configure_reads_card_files
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/card_files_test.sh" "${PROJECT_SOURCE_DIR}")
# The build's check of the bundled data refuses what a run would.
add_test(NAME bundled_data_check_refuses_bad_aliases
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/card_data_test.sh"
                 $<TARGET_FILE:duelwright_write_card_data>)
# The data that the programs carry is that of the data files as they are after every build.
add_test(NAME carried_data_follows_data_files
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/carried_data_test.sh" "${PROJECT_SOURCE_DIR}")
# And so it is in a build by Makefiles, as a project that adds the checkout gets by default.
add_test(NAME carried_data_follows_data_files_in_makefiles
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/carried_data_test.sh" "${PROJECT_SOURCE_DIR}"
                 "Unix Makefiles")
# A build whose output is no terminal says how far it has come in a few lines.
add_test(NAME build_shows_progress
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/build_progress_test.sh" "${PROJECT_SOURCE_DIR}")
# A second build in the same folder waits for the first.
add_test(NAME concurrent_builds_wait
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/concurrent_build_test.sh" "${PROJECT_SOURCE_DIR}")
# A build stopped by a signal to make or to its process group, or by make's ending, ends with all
# that it started and leaves its folder's lock free; one stopped by a Ctrl-Z stops whole and goes
# on whole.
add_test(NAME stopped_build_ends_whole
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/stopped_build_test.sh" "${PROJECT_SOURCE_DIR}")
# A cache cut short as it was written, as on a full file system, is named and configured anew, and
# a configure that cannot write its cache whole says so.
add_test(NAME cut_cache_configured_anew
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/cut_cache_test.sh" "${PROJECT_SOURCE_DIR}")
# JOBS limits a sweep's threads when it is given.
add_test(NAME sweep_takes_jobs
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/sweep_jobs_test.sh" "${PROJECT_SOURCE_DIR}")
# `make sweep` gives the families where a name that begins with '-' is no option.
add_test(NAME sweep_takes_families
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/sweep_families_test.sh" "${PROJECT_SOURCE_DIR}")
# The Makefile's variables reach the programs, the configure step and the tests as data, and a
# FILTER that matches no test fails.
add_test(NAME make_variables_are_data
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/make_variables_test.sh" "${PROJECT_SOURCE_DIR}")
# The continuous integration runs every test, whatever the environment selects.
add_test(NAME ci_runs_every_test
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/ci_selection_test.sh" "${PROJECT_SOURCE_DIR}")
# tools/compare-logs gives each play its words, whatever the paths hold, and fails where a play
# fails.
add_test(NAME compare_logs_counts_failed_plays
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/compare_logs_test.sh" "${PROJECT_SOURCE_DIR}")
# A configure in the checkout's own folder or among its sources is refused and changes no file.
add_test(NAME in_source_configure_refused
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/in_source_configure_test.sh" "${PROJECT_SOURCE_DIR}")
# A folder or a file of the sources that cannot be read stops the configure with one line, and a
# folder reached through a link is built as it would be in its place.
add_test(NAME unreadable_sources_refused
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/unreadable_sources_test.sh" "${PROJECT_SOURCE_DIR}")
# A checkout whose path holds what a search would read as a pattern finds its files.
add_test(NAME patterned_checkout_finds_files
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/patterned_checkout_test.sh" "${PROJECT_SOURCE_DIR}")
# The formatter leaves out every build folder, wherever it lies.
add_test(NAME format_leaves_out_build_folders
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/format_test.sh" "${PROJECT_SOURCE_DIR}")
# A project that adds this one meets no target name but duelwright_... and the named programs,
# and no function or macro whose name lacks the prefix duelwright_.
add_test(NAME outside_project_keeps_its_names
         COMMAND "${PROJECT_SOURCE_DIR}/tests/tools/outside_names_test.sh" "${PROJECT_SOURCE_DIR}")

duelwright_find_files_below(bench_sources bench/*.cpp)
if(bench_sources AND CMAKE_BUILD_TYPE STREQUAL "Release")
  find_package(benchmark REQUIRED)
  duelwright_add_objects(duelwright_bench_objects SOURCES ${bench_sources} runner/small_blocks.cpp
                         USES duelwright_fixture benchmark::benchmark)
  duelwright_add_program(duel_bench OBJECTS duelwright_fixture duelwright_bench_objects ${all_cards}
                         LIBRARIES benchmark::benchmark_main)
endif()
