# Run by ctest: with a card's compiler flags, no engine header can be included, neither by its
# name nor by a path that leads to it.

cmake_minimum_required(VERSION 3.25)

foreach(folder IN LISTS INCLUDES)
  cmake_path(IS_PREFIX ENGINE_DIR "${folder}" NORMALIZE below_engine)
  if(below_engine)
    message(FATAL_ERROR "${folder}, of the engine, is on the include path of cards.")
  endif()
endforeach()

list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINITIONS PREPEND -D)

function(duelwright_try_include header)
  execute_process(
    COMMAND "${COMPILER}" -std=c++20 ${INCLUDES} ${DEFINITIONS} -include "${header}"
            -fsyntax-only -Wfatal-errors -x c++ /dev/null
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
  set(failed "${failed}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

duelwright_try_include(cstddef)
if(failed)
  message(FATAL_ERROR "The compiler rejects even a standard header:\n${errors}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/Search.cmake")
duelwright_glob_folder(pattern "${ENGINE_DIR}")
file(GLOB_RECURSE headers "${pattern}/*.h")
if(NOT headers)
  message(FATAL_ERROR "No header found in ${ENGINE_DIR}, the engine's folder.")
endif()
foreach(header IN LISTS headers)
  duelwright_try_include("${header}")
  if(NOT failed)
    message(SEND_ERROR
      "A card can include ${header}: it must #error unless DUELWRIGHT_ENGINE_ACCESS is defined.")
  endif()
endforeach()
