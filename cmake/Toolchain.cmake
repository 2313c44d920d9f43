# Compiler and linker settings.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Joined units include their sources, which makes them look like headers to -Wsubobject-linkage.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # Raised falsely inside std::string's operator+ when optimising.
  add_compile_options(-Wno-restrict)
endif()

# Outside release builds, cards and tests are compiled as cheaply as possible, and only the layers
# in which a duel spends its time get `layer_options`.
set(layer_options "")
if(CMAKE_BUILD_TYPE MATCHES "^(Dev|Sanitize)$")
  set(layer_options -Og -g1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
  # A duel's steps are short calls from layer to layer, and -O3 inlines them more deeply than -O2
  # (in the early inlining before the profile is taken as well as after) and unswitches and peels
  # the loops over zones, piles and lists of effects. The link optimises them at the same level.
  set(layer_options -O3)
  add_link_options(-O3)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation misleads this analysis; the other builds still make it.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# Objects hold repository-relative paths only, so that all checkouts share one compiler cache.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The units that take a precompiled header bypass ccache (cmake/Cards.cmake, cmake/Tests.cmake).
  # ccache reads a '$' and a name in its settings as a variable of the environment, and has no
  # escape for it: a '$' in the checkout's path is given as such a variable, which holds a '$'.
  set(base_dir "${PROJECT_SOURCE_DIR}")
  set(dollar "")
  if(base_dir MATCHES "[$]")
    string(REPLACE "$" "\${DUELWRIGHT_DOLLAR}" base_dir "${base_dir}")
    set(dollar DUELWRIGHT_DOLLAR=$)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env ${dollar} "CCACHE_BASEDIR=${base_dir}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      "${CCACHE_PROGRAM}")
  # ccache hands the compiler paths that are relative to the build folder.
  file(RELATIVE_PATH source_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "/$" "" source_from_build "${source_from_build}")
  add_compile_options("-ffile-prefix-map=${source_from_build}/=")
endif()

# Precompiled headers are left as they are: CMake would mark them as system headers, which hides
# the warnings of everything they include.
set(CMAKE_PCH_PROLOGUE "")

# The layers in which a duel spends its time call one another at every step; a build may optimise
# them as one when a program is linked (`duelwright_optimise_at_link_time`), which takes GNU ld
# and a longer link, spread over JOBS processes as the build is.
option(DUELWRIGHT_LINK_TIME "Optimise the busiest layers together at link time" OFF)
if(DUELWRIGHT_LINK_TIME)
  if(DEFINED ENV{JOBS})
    add_link_options(-flto=$ENV{JOBS})
  else()
    add_link_options(-flto=auto)
  endif()
endif()

find_program(LLD_PROGRAM ld.lld)
if(CMAKE_EXE_LINKER_FLAGS MATCHES "unresolved-symbols")
  # A program with missing symbols starts only if the linker makes them null, which lld does not.
  add_link_options(-fuse-ld=bfd -no-pie)
elseif(LLD_PROGRAM AND NOT DUELWRIGHT_LINK_TIME)
  add_link_options(-fuse-ld=lld)
endif()

# The duel program starts afresh for every run, and a short run would spend much of its time on
# loading the C++ library and on relocating a program that holds thousands of cards. So it has the
# library linked in, and GNU ld packs its relocations into a table that is read in a moment. The
# sanitizers need their shared runtime.
set(program_link_options "")
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  list(APPEND program_link_options -static-libstdc++ -static-libgcc)
  include(CheckLinkerFlag)
  include(CMakePushCheckState)
  cmake_push_check_state()
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" LINKER_PACKS_RELOCATIONS)
  cmake_pop_check_state()
  if(LINKER_PACKS_RELOCATIONS AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "unresolved-symbols")
    list(APPEND program_link_options -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  endif()
endif()

# The release build is guided by a profile of the duel program at work: `generate` builds it
# instrumented, to write its counts to a folder when it is run, and `use` optimises it by the counts
# that such a build wrote (tools/build makes and trains one in build/profile). The counts are kept by
# the object's path in its build folder, which is the same in both, and are read for a function only
# if it is the same function, so the profile must come from the same sources; the compiler stops on
# one that does not. Only the duel program's own objects take the options
# (`duelwright_guide_by_profile`).
set(DUELWRIGHT_PROFILE "" CACHE STRING "generate, use, or empty for no profile")
set(DUELWRIGHT_PROFILE_DIR "${PROJECT_BINARY_DIR}/counts" CACHE PATH "Where the counts lie")
set(profile_options "")
set(partial_training_options "")
if(DUELWRIGHT_PROFILE STREQUAL "generate")
  set(profile_options "-fprofile-generate=${DUELWRIGHT_PROFILE_DIR}")
  add_link_options(-fprofile-generate)
elseif(DUELWRIGHT_PROFILE STREQUAL "use")
  if(NOT IS_DIRECTORY "${DUELWRIGHT_PROFILE_DIR}")
    message(FATAL_ERROR "No profile in ${DUELWRIGHT_PROFILE_DIR}: `make build` trains one first.")
  endif()
  # What the training did not run of the layers is optimised as it would be without a profile, not
  # for size, as duels between other decks run it (`partial_training_options`). A card's function
  # that the training, which runs every card's script, never ran is optimised for size and laid out
  # with the other code that seldom runs, so that the cards' code that duels run lies closer
  # together and a run touches fewer pages; a card's code runs a few times in a duel, where the
  # layers' runs at every step. The counts mislead the analysis of uninitialised uses; the other
  # builds still make it.
  set(profile_options "-fprofile-use=${DUELWRIGHT_PROFILE_DIR}" -Wno-maybe-uninitialized)
  set(partial_training_options -fprofile-partial-training)
elseif(DUELWRIGHT_PROFILE)
  message(FATAL_ERROR "DUELWRIGHT_PROFILE is generate, use or empty, not ${DUELWRIGHT_PROFILE}.")
endif()
if(profile_options)
  list(APPEND profile_options "-fprofile-prefix-path=${PROJECT_BINARY_DIR}")
endif()

find_package(Threads REQUIRED)
