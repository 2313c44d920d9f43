# selected_tests and selected_duel: programs that hold only some families and test files. They link
# the same objects as the full programs.

set(DUELWRIGHT_FAMILY "" CACHE STRING "Families in the selected programs, separated by spaces")
set(DUELWRIGHT_ONLY "" CACHE STRING "Test files in selected_tests, in place of the families' own")
separate_arguments(selected_families UNIX_COMMAND "${DUELWRIGHT_FAMILY}")
separate_arguments(selected_files UNIX_COMMAND "${DUELWRIGHT_ONLY}")
if(NOT selected_families AND NOT selected_files)
  return()
endif()

list(REMOVE_DUPLICATES selected_families)
foreach(family IN LISTS selected_families)
  if(NOT family IN_LIST card_families)
    message(FATAL_ERROR "Unknown family ${family}: there is no data/cards/${family}.tsv.")
  endif()
endforeach()

# Each set of families has its own table, which is still there on coming back to that set.
string(MD5 selection_id "${selected_families}")
add_card_set(selected_cards script_table_${selection_id} ${selected_families})

if(NOT selected_files)
  list(TRANSFORM selected_families REPLACE ".+" "tests/cards/\\0_test.cpp" OUTPUT_VARIABLE wanted)
  find_files(selected_files ${wanted} tests/script/well_formed_test.cpp)
endif()

set(selected_objects "")
foreach(file IN LISTS selected_files)
  cmake_path(ABSOLUTE_PATH file NORMALIZE)
  cmake_path(RELATIVE_PATH file)
  test_target(target ${file})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${file} is not a test file in tests/{engine,library,script,runner,fixture,cards}.")
  endif()
  list(APPEND selected_objects ${target})
endforeach()

add_program(selected_tests EXCLUDE_FROM_ALL
            OBJECTS fixture ${selected_objects} ${selected_cards} LIBRARIES GTest::gtest_main)
if(TARGET duel)
  add_program(selected_duel EXCLUDE_FROM_ALL OBJECTS duel_main ${selected_cards})
  target_link_options(selected_duel PRIVATE ${program_link_options})
endif()
