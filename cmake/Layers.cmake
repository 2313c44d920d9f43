# constants <- api <- chain <- library <- shared <- families <- cards
#              api <- engine <- runner (which makes up cards of its own with the library)
#
# A layer sees the headers of the layers below it. They are object libraries, duelwright_<layer>,
# because a member that api/ declares may be defined in any layer above it.

duelwright_find_files(script_sources defaults/script/*.cpp)
duelwright_find_files(constants_sources defaults/script/*constant*.cpp)
duelwright_find_files(chain_sources defaults/script/chain*.cpp)
list(REMOVE_ITEM chain_sources ${constants_sources})
list(REMOVE_ITEM script_sources ${constants_sources} ${chain_sources})
duelwright_find_files_below(specific_sources defaults/script/cards_specific_functions/*.cpp)
duelwright_find_files_below(families_sources defaults/script/families/*.cpp)
duelwright_find_files_below(api_sources api/*.cpp)
duelwright_find_files_below(runner_sources runner/*.cpp)
# Only the programs take the allocator: a program that links the library keeps its own.
list(REMOVE_ITEM runner_sources runner/main.cpp runner/small_blocks.cpp)

# The one unit that depends on where the checkout is. The programs of this project are made in its
# binary folder, from which data/ is found again when the checkout moves along with its builds.
file(RELATIVE_PATH data_from_programs "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/data")
duelwright_generate_file(data_places.cpp "#include \"data_dir.h\"

const char* DataDirBuiltAt() { return R\"path(${PROJECT_SOURCE_DIR}/data)path\"; }
const char* DataDirFromPrograms() { return R\"path(${data_from_programs})path\"; }
")

# The engine's folders, one for each rule; the few files that all of them use lie above them. The
# printed data and the names of the constants (data/) depend on little, so they are built apart and
# seldom rebuilt.
set(engine_folders callbacks effects properties zones moves events chain summons tributes battle turn
                   life_points choices)
duelwright_find_sources_by_folder(engine ALSO data)
duelwright_find_files(data_sources engine/data/*.cpp)

# The library's folders, one for each kind of building block of cards; library.h and the headers
# that all of them use lie above them.
set(library_folders effects costs materials summons procedures monster_kinds changes)
duelwright_find_sources_by_folder(library)

# CONSTANT(name) for every enumerator and named passcode, so that no list of them is kept by hand.
set(constant_list "")
foreach(header constant.h card_counter_constants.h archetype_setcode_constants.h)
  set(header "${PROJECT_SOURCE_DIR}/defaults/script/${header}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
  file(READ "${header}" text)
  string(REGEX MATCHALL "\n(  |constexpr Passcode )[A-Z][A-Za-z0-9_]*( =|,)" names "${text}")
  list(TRANSFORM names REPLACE "^.* ([A-Za-z0-9_]+)( =|,)$" "CONSTANT(\\1)\n")
  string(APPEND constant_list ${names})
endforeach()
duelwright_generate_file(constant_list.inc "${constant_list}")
set_source_files_properties(defaults/script/constant_rules.cpp engine/data/constant_names.cpp
                            PROPERTIES INCLUDE_DIRECTORIES "${generated_dir}")

duelwright_add_layer(duelwright_constants APART ${constants_sources} FOLDER defaults/script)
duelwright_add_layer(duelwright_api SOURCES ${api_sources} FOLDER api USES duelwright_constants)
duelwright_add_layer(duelwright_chain SOURCES ${chain_sources} USES duelwright_api)
duelwright_add_layer(duelwright_library SOURCES ${library_sources} FOLDER library
                     USES duelwright_chain)
# Cards, the runner and the tests include the library's headers by their names alone, as its own
# files do.
target_include_directories(duelwright_library PUBLIC ${library_include_dirs})
duelwright_add_layer(duelwright_shared SOURCES ${script_sources} ${specific_sources}
                     USES duelwright_library)
duelwright_add_objects(duelwright_families SOURCES ${families_sources} USES duelwright_shared)

duelwright_add_layer(duelwright_engine SOURCES ${engine_sources}
                     APART ${data_sources} "${generated_dir}/data_places.cpp" USES duelwright_api)
# Every engine header is included by its name alone, from any folder; the runner and the tests see
# them as the engine's own files do.
target_include_directories(duelwright_engine PUBLIC ${engine_include_dirs})
target_compile_definitions(duelwright_engine PUBLIC DUELWRIGHT_ENGINE_ACCESS)
duelwright_add_layer(duelwright_runner SOURCES ${runner_sources} FOLDER runner
                     USES duelwright_engine duelwright_library Threads::Threads)

# The printed data of data/cards, which the programs carry (`engine::BuiltInCardData`), so that a
# run reads none of those files: the build reads them as a run would, stops on a malformed one and
# writes them as source again whenever what they hold changes, whatever their times
# (cmake/CardFiles.cmake). A writing that gives the same source leaves the file as it was.
add_executable(duelwright_write_card_data EXCLUDE_FROM_ALL tools/write_card_data.cpp
               engine/data/card_database.cpp engine/data/constant_names.cpp)
target_include_directories(duelwright_write_card_data PRIVATE ${engine_include_dirs} api
                                                      defaults/script)
target_compile_definitions(duelwright_write_card_data PRIVATE DUELWRIGHT_ENGINE_ACCESS)
set(built_in_cards "${generated_dir}/built_in_cards.cpp")
set(write_card_data duelwright_write_card_data "${PROJECT_SOURCE_DIR}/data/cards"
                    "${built_in_cards}")
if(CMAKE_GENERATOR MATCHES "^Ninja")
  # Ninja looks at the time of the source again after the writing, so one left as it was stays
  # older than the digest and nothing built from it is built again.
  add_custom_command(
    OUTPUT "${built_in_cards}"
    COMMAND ${write_card_data}
    DEPENDS duelwright_write_card_data "${card_data_written}"
    COMMENT "Writing the printed data of data/cards as source"
    VERBATIM)
  duelwright_add_objects(duelwright_built_in_cards SOURCES "${built_in_cards}"
                         USES duelwright_engine)
else()
  # A Makefile would take a source left as it was, older than the digest, to be out of date in
  # every build after, and write it again each time. The writing follows the digest by a mark
  # that it always touches instead, and the source keeps its time unless what it holds changes.
  # Its own rule, which depends on nothing, writes it only where it is missing. The mark is
  # made in a step of its own before the compiling, which sees the source as it was written.
  set(written_mark "${generated_dir}/built_in_cards.written")
  add_custom_command(
    OUTPUT "${built_in_cards}"
    COMMAND ${write_card_data}
    COMMENT "Writing the printed data of data/cards as source"
    VERBATIM)
  add_custom_command(
    OUTPUT "${written_mark}"
    COMMAND ${write_card_data}
    COMMAND "${CMAKE_COMMAND}" -E touch "${written_mark}"
    DEPENDS duelwright_write_card_data "${card_data_written}" "${built_in_cards}"
    COMMENT "Writing the printed data of data/cards as source"
    VERBATIM)
  duelwright_add_objects(duelwright_built_in_cards SOURCES "${built_in_cards}" "${written_mark}"
                         USES duelwright_engine)
  add_dependencies(duelwright_built_in_cards duelwright_check_card_data
                   duelwright_write_card_data)
endif()

set(layers duelwright_engine duelwright_runner duelwright_api duelwright_constants duelwright_chain
           duelwright_library duelwright_shared duelwright_families)
