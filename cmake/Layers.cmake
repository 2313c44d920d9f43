# constants <- api <- chain <- library <- shared <- families <- cards
#              api <- engine <- runner (which makes up cards of its own with the library)
#
# A layer sees the headers of the layers below it. They are object libraries because a member that
# api/ declares may be defined in any layer above it.

find_files(script_sources defaults/script/*.cpp)
find_files(constants_sources defaults/script/*constant*.cpp)
find_files(chain_sources defaults/script/chain*.cpp)
list(REMOVE_ITEM chain_sources ${constants_sources})
list(REMOVE_ITEM script_sources ${constants_sources} ${chain_sources})
find_files_below(specific_sources defaults/script/cards_specific_functions/*.cpp)
find_files_below(families_sources defaults/script/families/*.cpp)
find_files_below(api_sources api/*.cpp)
find_files_below(library_sources library/*.cpp)
find_files_below(engine_sources engine/*.cpp)
find_files_below(runner_sources runner/*.cpp)
# Only the programs take the allocator: a program that links the library keeps its own.
list(REMOVE_ITEM runner_sources runner/main.cpp runner/small_blocks.cpp)

# The one unit that depends on where the checkout is. The programs of this project are made in its
# binary folder, from which data/ is found again when the checkout moves along with its builds.
file(RELATIVE_PATH data_from_programs "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/data")
generate_file(data_places.cpp "#include \"data_dir.h\"

const char* DataDirBuiltAt() { return R\"path(${PROJECT_SOURCE_DIR}/data)path\"; }
const char* DataDirFromPrograms() { return R\"path(${data_from_programs})path\"; }
")

# These depend on little, so they are seldom rebuilt.
set(data_sources engine/card_database.cpp engine/constant_names.cpp engine/data_dir.cpp)
list(REMOVE_ITEM engine_sources ${data_sources})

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
generate_file(constant_list.inc "${constant_list}")
set_source_files_properties(defaults/script/constant_rules.cpp engine/constant_names.cpp
                            PROPERTIES INCLUDE_DIRECTORIES "${generated_dir}")

add_layer(constants APART ${constants_sources} FOLDER defaults/script)
add_layer(api SOURCES ${api_sources} FOLDER api USES constants)
add_layer(chain SOURCES ${chain_sources} USES api)
add_layer(library SOURCES ${library_sources} FOLDER library USES chain)
add_layer(shared SOURCES ${script_sources} ${specific_sources} USES library)
add_objects(families SOURCES ${families_sources} USES shared)

add_layer(engine SOURCES ${engine_sources} APART ${data_sources} "${generated_dir}/data_places.cpp"
          FOLDER engine USES api)
target_compile_definitions(engine PUBLIC DUELWRIGHT_ENGINE_ACCESS)
add_layer(runner SOURCES ${runner_sources} FOLDER runner USES engine library Threads::Threads)

set(layers engine runner api constants chain library shared families)
