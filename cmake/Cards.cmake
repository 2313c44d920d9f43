# Compiles each family of cards as one translation unit, or a few if it is large, from what
# cmake/CardFiles.cmake sorted. Sets:
#   all_cards         the object libraries of all scripts and of their table

set(cards_per_unit 60)

# Every card starts with card_script.h, which is most of what a unit costs, so it is compiled once
# and every family's units take it from duelwright_card_header. The compiler cache does not see
# through a precompiled header to the headers it was made from, and would hand back units built
# against other headers, so the header and the units that take it are always compiled.
duelwright_add_objects(duelwright_card_header USES duelwright_families)
target_precompile_headers(duelwright_card_header PRIVATE [["card_script.h"]])
set_property(TARGET duelwright_card_header PROPERTY CXX_COMPILER_LAUNCHER "")

# Adds the object library duelwright_cards_<family>.
function(duelwright_add_family family)
  set(target duelwright_cards_${family})
  list(LENGTH codes_of_${family} count)
  math(EXPR unit_count "(${count} + ${cards_per_unit} - 1) / ${cards_per_unit}")

  # The family's name goes into the target's name and into the names of files of the build, which
  # a family without scripts has none of. A target's name holds only these characters.
  if(NOT family MATCHES "^[A-Za-z0-9_.+-]+$")
    message(FATAL_ERROR "data/cards/${family}.tsv: a family takes the name of its data file, and "
                        "a family with scripts, whose name is given to a target of the build, may "
                        "hold only ASCII letters, digits and '_.+-' (one without scripts may hold "
                        "more).")
  endif()
  # A file's name holds 255 bytes at most. The longest that the build makes of the family's is
  # that of the counts of its last unit in the profile of the release build, named for the path of
  # the unit's object in the build folder with a '#' for each '/' (cmake/Toolchain.cmake), in
  # which the family's name comes twice.
  file(RELATIVE_PATH unit "${PROJECT_BINARY_DIR}"
       "${generated_dir}/cards/${family}.${unit_count}.cpp")
  string(REPLACE "/" "#" counts "CMakeFiles/${target}.dir/${unit}.gcda")
  string(LENGTH "${counts}" length)
  if(length GREATER 255)
    string(LENGTH "${family}" most)
    math(EXPR most "${most} - (${length} - 255 + 1) / 2")
    message(FATAL_ERROR "data/cards/${family}.tsv: a family takes the name of its data file, and "
                        "a family with scripts, whose name is given to files of the build, may be "
                        "${most} bytes long at most (one without scripts may be longer).")
  endif()
  set(units "")
  foreach(unit RANGE 1 ${unit_count})
    math(EXPR begin "${count} * (${unit} - 1) / ${unit_count}")
    math(EXPR length "${count} * ${unit} / ${unit_count} - ${begin}")
    list(SUBLIST codes_of_${family} ${begin} ${length} codes)
    set(text "")
    foreach(code IN LISTS codes)
      string(APPEND text "#include \"${folder_of_${code}}/c${code}.cpp\"\n")
    endforeach()
    duelwright_generate_file(cards/${family}.${unit}.cpp "${text}")
    list(APPEND units "${generated_dir}/cards/${family}.${unit}.cpp")
  endforeach()
  duelwright_add_objects(${target} SOURCES ${units} USES duelwright_families)
  target_precompile_headers(${target} REUSE_FROM duelwright_card_header)
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER "")
endfunction()

# Adds the object library `table`, which defines BundledScripts() for the families that follow, and
# sets `out` to all that a program must link to have those cards.
function(duelwright_add_card_set out table)
  set(codes "")
  set(targets ${table})
  foreach(family IN LISTS ARGN)
    if(codes_of_${family})
      list(APPEND codes ${codes_of_${family}})
      list(APPEND targets duelwright_cards_${family})
    endif()
  endforeach()
  list(SORT codes COMPARE NATURAL)

  # The scripts that the tree has and this set leaves out, so that a test can tell a card whose
  # family is not built from a card that has no script.
  set(left_out "")
  foreach(family IN LISTS card_families)
    if(NOT family IN_LIST ARGN)
      list(APPEND left_out ${codes_of_${family}})
    endif()
  endforeach()
  list(SORT left_out COMPARE NATURAL)
  list(JOIN left_out ", " left_out)
  set(left_out_text "
static const Passcode left_out[] = {0, ${left_out}};

std::span<const Passcode> ScriptsLeftOut() { return std::span(left_out).subspan(1); }")

  if(codes)
    list(JOIN codes "\n" lines)
    string(REGEX REPLACE "[0-9]+" "namespace c\\0 { Module Load(); }" declarations "${lines}")
    string(REGEX REPLACE "[0-9]+" "    {\\0, c\\0::Load}," entries "${lines}")
    set(text "${declarations}

static const ScriptEntry scripts[] = {
${entries}
};

std::span<const ScriptEntry> BundledScripts() { return scripts; }")
  else()
    set(text "std::span<const ScriptEntry> BundledScripts() { return {}; }")
  endif()
  string(APPEND text "${left_out_text}")
  duelwright_generate_file(${table}.cpp "#include <span>\n\n#include \"script_set.h\"\n\n${text}\n")

  duelwright_find_files(header api/script_set.h)
  if(header)
    duelwright_add_objects(${table} SOURCES "${generated_dir}/${table}.cpp" USES duelwright_api)
  else()
    duelwright_add_objects(${table})
  endif()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

foreach(family IN LISTS card_families)
  if(codes_of_${family})
    duelwright_add_family(${family})
  endif()
endforeach()
duelwright_add_card_set(all_cards duelwright_script_table ${card_families})

# Linked into nothing: it gives editors a compile command for each card file.
if(CMAKE_EXPORT_COMPILE_COMMANDS)
  duelwright_add_objects(duelwright_single_cards SOURCES ${card_files} USES duelwright_families)
endif()
