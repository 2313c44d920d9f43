include("${CMAKE_CURRENT_LIST_DIR}/Search.cmake")

set(generated_dir "${PROJECT_BINARY_DIR}/generated")

# Writes a generated file, leaving it untouched if it already has this content. A source file names
# itself by its place in the build folder, so that its functions are the same to the compiler in
# every build folder and a profile made in one serves another.
function(duelwright_generate_file name content)
  if(name MATCHES "[.]cpp$")
    set(content "#line 1 \"generated/${name}\"\n${content}")
  endif()
  file(CONFIGURE OUTPUT "${generated_dir}/${name}" CONTENT "@content@" @ONLY)
endfunction()

# What a configure refused in a folder leaves there (cmake/BuildFolder.cmake) is known by what it
# is, not by its name alone, so that a file of the user's own that bears one of its names is no
# such thing: a CMakeCache.txt that begins as CMake begins every cache, and a CMakeFiles/ folder,
# neither of them a link. Sets `out` to whether the entry at `path` is one.
# engine/data/card_database.cpp keeps the same rule for the loads of a data folder.
string(CONCAT duelwright_cache_start "# This is the CMakeCache file.\n"
              "# For build in directory: ")
function(duelwright_is_left_by_refusal out path)
  set(left FALSE)
  get_filename_component(name "${path}" NAME)
  if(IS_SYMLINK "${path}" OR NOT EXISTS "${path}")
    # Neither.
  elseif(name STREQUAL "CMakeFiles")
    if(IS_DIRECTORY "${path}")
      set(left TRUE)
    endif()
  elseif(name STREQUAL "CMakeCache.txt" AND NOT IS_DIRECTORY "${path}")
    # What says it holds nothing is not read: a pipe, which could block.
    file(SIZE "${path}" bytes)
    # Read as bytes, which text would not give as they are.
    string(LENGTH "${duelwright_cache_start}" length)
    if(bytes GREATER_EQUAL length)
      file(READ "${path}" start LIMIT ${length} HEX)
      string(HEX "${duelwright_cache_start}" wanted)
      if(start STREQUAL wanted)
        set(left TRUE)
      endif()
    endif()
  endif()
  set(${out} ${left} PARENT_SCOPE)
endfunction()

# Sets `out` to whether `folder`, not a link, holds something and nothing but what a refused
# configure leaves. Its entries are sought in whole paths, whose '/' no name can hold, so that no
# name found can pass for two.
function(duelwright_holds_only_left_by_refusal out folder)
  set(only FALSE)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    duelwright_glob_folder(pattern "${folder}")
    file(GLOB inside LIST_DIRECTORIES true "${pattern}/*")
    if(NOT inside STREQUAL "")
      set(only TRUE)
      string(LENGTH "${folder}/" skip)
      foreach(path IN LISTS inside)
        # A piece of a name that a ';' took apart is no whole path of the folder.
        string(FIND "${path}" "${folder}/" at)
        set(name "")
        if(at EQUAL 0)
          string(SUBSTRING "${path}" ${skip} -1 name)
        endif()
        duelwright_is_left_by_refusal(left "${path}")
        if(NOT left OR name STREQUAL "" OR name MATCHES "/")
          set(only FALSE)
        endif()
      endforeach()
    endif()
  endif()
  set(${out} ${only} PARENT_SCOPE)
endfunction()

# The files that match the patterns, which are relative to the repository, relative to it.
function(duelwright_find_files out)
  duelwright_glob_folder(checkout "${PROJECT_SOURCE_DIR}")
  list(TRANSFORM ARGN PREPEND "${checkout}/" OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" ${patterns})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The same, subfolders included, and those in place of which lies a link, as the configure step
# checks what lies through a link as what lies in the folder (cmake/BuildFolder.cmake).
function(duelwright_find_files_below out)
  duelwright_glob_folder(checkout "${PROJECT_SOURCE_DIR}")
  list(TRANSFORM ARGN PREPEND "${checkout}/" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS FOLLOW_SYMLINKS RELATIVE "${PROJECT_SOURCE_DIR}"
       ${patterns})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# duelwright_find_sources_by_folder(root [ALSO folder ...])
# A layer whose files lie in a folder for each rule, listed in <root>_folders, below the few files
# that all of them use. Gives <root>_sources and <root>_include_dirs: the root and every folder, so
# that each header is included by its name alone. The folders after ALSO are on the include path
# but their files are left to the caller, which builds them apart. The layer's unit takes its files
# in the order of their names, whatever their folder. A file sees the file-local names of the files
# before it, so the test <root>_local_names_apart (tools/local_names.cpp) fails when two of them
# define the same name; each layer has such a test. A folder in neither list would be left out of
# the build, so it stops the configure step; but for what a configure refused in the folder leaves
# behind (cmake/BuildFolder.cmake): CMakeFiles/, or a folder that holds only what is left there.
function(duelwright_find_sources_by_folder root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" ALSO)
  duelwright_find_files(sources ${root}/*.cpp)
  set(include_dirs ${root})
  foreach(folder IN LISTS ${root}_folders)
    duelwright_find_files(folder_sources ${root}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
    list(APPEND include_dirs ${root}/${folder})
  endforeach()
  list(TRANSFORM sources REPLACE "^(.*/)([^/]+)$" "\\2|\\1\\2")
  list(SORT sources)
  list(TRANSFORM sources REPLACE "^[^|]+[|]" "")
  list(TRANSFORM arg_ALSO PREPEND ${root}/)
  list(APPEND include_dirs ${arg_ALSO})
  duelwright_glob_folder(pattern "${PROJECT_SOURCE_DIR}/${root}")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${PROJECT_SOURCE_DIR}/${root}"
       CONFIGURE_DEPENDS "${pattern}/*")
  foreach(entry IN LISTS entries)
    set(path "${PROJECT_SOURCE_DIR}/${root}/${entry}")
    if(IS_DIRECTORY "${path}" AND NOT "${root}/${entry}" IN_LIST include_dirs)
      duelwright_is_left_by_refusal(left "${path}")
      duelwright_holds_only_left_by_refusal(holds_only_left "${path}")
      if(NOT left AND NOT holds_only_left)
        message(FATAL_ERROR "${root}/${entry} is missing from ${root}_folders in "
                            "cmake/Layers.cmake.")
      endif()
    endif()
  endforeach()
  set(${root}_sources ${sources} PARENT_SCOPE)
  set(${root}_include_dirs ${include_dirs} PARENT_SCOPE)
endfunction()

# duelwright_add_objects(name SOURCES ... [FOLDER include-folder] [USES target ...])
# An object library, compiled only when a program that is being built needs it.
function(duelwright_add_objects name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "SOURCES;USES")
  if(NOT arg_SOURCES)
    # CMake wants a source even where there are only headers.
    duelwright_generate_file(empty.cpp "")
    set(arg_SOURCES "${generated_dir}/empty.cpp")
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${arg_SOURCES})
  if(arg_FOLDER)
    target_include_directories(${name} PUBLIC ${arg_FOLDER})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# One generated unit that includes the files, which costs a tenth of compiling them one by one.
# Their file-local names must not clash. The files are included by their paths in the repository, so
# that the unit is the same in every build folder: checkouts share a cache, and a profile made in one
# build folder serves another.
function(duelwright_join_sources out name)
  set(text "")
  foreach(file IN LISTS ARGN)
    string(APPEND text "#include \"${file}\"\n")
  endforeach()
  duelwright_generate_file(${name}_unit.cpp "${text}")
  set(unit "${generated_dir}/${name}_unit.cpp")
  set_source_files_properties("${unit}" PROPERTIES COMPILE_OPTIONS "-iquote${PROJECT_SOURCE_DIR}")
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

# As duelwright_add_objects, for code that is worth optimising in every build. The SOURCES are
# joined into one unit, and those given as APART are not.
function(duelwright_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "SOURCES;APART;USES")
  duelwright_join_sources(unit ${name} ${arg_SOURCES})
  duelwright_add_objects(${name} SOURCES ${unit} ${arg_APART} FOLDER ${arg_FOLDER} USES ${arg_USES})
  target_compile_options(${name} PRIVATE ${layer_options})
endfunction()

# duelwright_guide_by_profile([PARTIAL_TRAINING] target ...)
# Gives the targets the options of the profile, if the build has one, and with PARTIAL_TRAINING
# optimises what the training did not run as if there were no profile. They bypass the compiler
# cache, which cannot tell which counts a unit was optimised by.
function(duelwright_guide_by_profile)
  cmake_parse_arguments(PARSE_ARGV 0 arg PARTIAL_TRAINING "" "")
  if(profile_options)
    foreach(target IN LISTS arg_UNPARSED_ARGUMENTS)
      target_compile_options(${target} PRIVATE ${profile_options})
      if(arg_PARTIAL_TRAINING)
        target_compile_options(${target} PRIVATE ${partial_training_options})
      endif()
      set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER "")
    endforeach()
  endif()
endfunction()

# duelwright_add_program(name [EXCLUDE_FROM_ALL] OBJECTS target ... [LIBRARIES library ...])
# A program made of every layer and the given object libraries. The layers come first, so that the
# linker keeps their optimised copies of inline functions.
function(duelwright_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OBJECTS;LIBRARIES")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${layers} duelwright_built_in_cards ${arg_OBJECTS}
                                        ${arg_LIBRARIES})
endfunction()

# Gives the targets' objects the compiler's own form, so that the programs that link them optimise
# them as one, across the layers, if the build asks for it (DUELWRIGHT_LINK_TIME).
function(duelwright_optimise_at_link_time)
  if(DUELWRIGHT_LINK_TIME)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -flto=auto)
    endforeach()
  endif()
endfunction()
