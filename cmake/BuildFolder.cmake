# Where the build may be configured, checked before project(), the first step to write build files.
#
# Build files written among the checkout's sources would change what it holds. In the checkout's
# own folder they write over its Makefile, the front of the README's commands. In data/cards, a
# folder that the build watches for its entries, every configure changes the folder, so that every
# build configures itself anew, time after time; elsewhere they lie among the sources as if they
# were some. So a configure is refused whose build folder is the checkout's own folder or lies in a
# folder of its sources, and so is one whose top build folder does, that of a project that adds
# this one. The build folders of the presets lie in build/, and a folder of the user's own is as
# free.
#
# CMake has made only CMakeFiles/ by then, and the folder of this project's build files where a
# project adds it, and writes its cache once the step has failed. Where the cache lies in the
# checkout, it is emptied first, so that it keeps nothing, such as the generator, that a later
# configure in this folder would take up: that one is refused in the same way. One in a folder of a
# project that adds this one is that project's, and is left alone. The folder made for this
# project's build files is removed if it holds no more than CMake puts in it at first, an empty
# CMakeFiles/, so that it adds no entry to a folder of the sources. What CMake writes after the
# step, its cache and CMakeFiles/, is left behind, and the checks of the sources' folders pass over
# them.

# Every target of the checkout would be made twice.
get_property(added GLOBAL PROPERTY duelwright_added SET)
if(added)
  message(FATAL_ERROR "Added twice: add it once, with add_subdirectory(FOLDER duelwright).")
endif()
set_property(GLOBAL PROPERTY duelwright_added TRUE)
include("${CMAKE_CURRENT_LIST_DIR}/Search.cmake")

# The checkout's folders of sources: every folder at its top but build/.
# tests/tools/in_source_configure_test.sh holds the list to the folders of the tracked files.
set(source_folders .ci api bench cmake data defaults docs engine library runner tests tools)
file(REAL_PATH "${CMAKE_CURRENT_SOURCE_DIR}" checkout_folder)

# Sets `out` to "." if the folder is the checkout's own, to the folder of the sources that it lies
# in or is, such as "data", or to "" if it lies outside the checkout, in build/ or in a folder of
# the user's own.
function(duelwright_sources_around out folder)
  file(REAL_PATH "${folder}" folder)
  file(RELATIVE_PATH path "${checkout_folder}" "${folder}")
  set(found "")
  if(path STREQUAL "")
    set(found .)
  elseif(NOT path MATCHES "^[.][.](/|$)" AND NOT IS_ABSOLUTE "${path}")
    string(REGEX MATCH "^[^/]+" top "${path}")
    if(top IN_LIST source_folders)
      set(found "${top}")
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Nor may the checkout's path or a build folder's hold what the build files cannot write as it is:
# a ';', which takes a path apart in CMake's lists, or a double quote, a '#', a '<', a '>', a '|',
# a line feed or a carriage return, which a Makefile, the shell of a build step or CMake's own
# checks of the compiler read as their own; nor, in the checkout's path, a ':' or a tab, which a
# Makefile reads as its own in the path of a source, where Ninja takes them. A line feed, a carriage
# return and a tab are named as '\n', '\r' and '\t', so that the refusal is one line. Nor may
# either hold a '$(', or a '${' or '$' and a '{' with only letters, digits and '_.+-' between them,
# which CMake's own rule for configuring again or its checks of the compiler read as a reference to
# a variable. Nor may either hold a '?' or a '[', which the shell of a build step reads as a
# pattern of paths: CMake quotes a path in a compiler's command only where it holds some other
# character that the shell reads, so that the include folders and the precompiled header of a
# checkout in a?b would name every folder that the pattern matches, such as axb, and those of one in
# k[a]z the folder kaz, another checkout's. Nor may a build folder's path hold a lone ']', with
# fewer '[' before it: CMake keeps the folder in the lists of its searches, where a list holds
# together what lies between a '[' and its ']', and so finds no package. Such a configure is refused by the first of
# them, before anything runs in such a folder, and its cache is left alone: a later configure there
# is refused in the same way. A backslash never comes this far: CMake takes it for a '/', and so
# another folder (tools/build refuses a checkout whose path holds one).
function(duelwright_unfit_in_path out path unfit)
  set(found "")
  if(path MATCHES "${unfit}")
    set(found "${CMAKE_MATCH_0}")
    string(REPLACE "\n" "\\n" found "${found}")
    string(REPLACE "\r" "\\r" found "${found}")
    string(REPLACE "\t" "\\t" found "${found}")
    set(found "a '${found}'")
  elseif(path MATCHES "[$]([A-Za-z0-9_.+-]*{|[(])")
    set(found "a '${CMAKE_MATCH_0}'")
  elseif(path MATCHES "[]]")
    set(found "a lone ']'")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
set(unfit "[;\"#<>|\n\r?[]")
set(unfit_in_checkout "${unfit}")
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(unfit_in_checkout "[;\"#<>|\n\r?[:\t]")
endif()
duelwright_unfit_in_path(in_checkout "${CMAKE_CURRENT_SOURCE_DIR}" "${unfit_in_checkout}")
if(in_checkout MATCHES "^a lone")
  # The checkout's own ']' troubles no search; a build folder in it is checked below.
  set(in_checkout "")
endif()
duelwright_unfit_in_path(in_build "${CMAKE_BINARY_DIR}" "${unfit}")
if(in_build STREQUAL "")
  duelwright_unfit_in_path(in_build "${CMAKE_CURRENT_BINARY_DIR}" "${unfit}")
endif()

set(refusal "")
set(cache_is_ours TRUE)
set(own "")
if(NOT in_checkout STREQUAL "")
  set(refusal "The checkout's path holds ${in_checkout}, which the build cannot take: move it.")
  set(cache_is_ours FALSE)
elseif(NOT in_build STREQUAL "")
  set(refusal "The build folder's path holds ${in_build}, which the build cannot take.")
  set(cache_is_ours FALSE)
else()
  duelwright_sources_around(own "${CMAKE_CURRENT_BINARY_DIR}")
  duelwright_sources_around(top "${CMAKE_BINARY_DIR}")
endif()
if(NOT refusal STREQUAL "")
  # Refused above.
elseif(top STREQUAL .)
  if(CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
    set(refusal "Configure in a build folder of its own: run `make`, or `cmake -B FOLDER`.")
  else()
    set(refusal "Configure in a folder of your own, not in the checkout of Duelwright.")
  endif()
elseif(top)
  set(refusal "Configure in build/ or a folder of your own: ${top}/ holds sources.")
elseif(own)
  set(refusal "Give it a build folder of its own: add_subdirectory(FOLDER duelwright).")
  set(cache_is_ours FALSE)
endif()
if(refusal)
  if(NOT CMAKE_CURRENT_BINARY_DIR STREQUAL CMAKE_BINARY_DIR AND NOT own STREQUAL .)
    duelwright_glob_folder(pattern "${CMAKE_CURRENT_BINARY_DIR}")
    file(GLOB entries LIST_DIRECTORIES true "${pattern}/*" "${pattern}/CMakeFiles/*")
    if(entries STREQUAL "" OR entries STREQUAL "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles")
      file(REMOVE_RECURSE "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
  endif()
  if(cache_is_ours)
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(name IN LISTS cached)
      unset("${name}" CACHE)
    endforeach()
  endif()
  message(FATAL_ERROR "${refusal}")
endif()

# A folder of the sources that cannot be read, or not searched, is found empty by every search of
# its files, so that the configure would go on without its cards, its tests or a layer's sources.
# The first one, above those that it holds, stops the step with one line that names it and says
# why, as the data folder does. So does a link that leads nowhere, or to itself, which is found
# empty too, and what lies through a link is checked as what lies in the folder. So does a file
# that cannot be read, such as a card's script or a header, which would be found and then fail the
# build, or be found by no search, as a link to it through a folder that cannot be searched would
# be, so that its card would be built without its script. So does the first
# entry that is neither a file nor a folder, such as a named pipe in place of a source, which the
# compiler would wait on for good.
set(present_folders "")
foreach(folder IN LISTS source_folders)
  if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" OR
     IS_SYMLINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    list(APPEND present_folders "${folder}")
  endif()
endforeach()
# Through links, where a link that leads nowhere is one. A link that leads to itself, or through a
# folder that cannot be searched, cannot be followed at all, so that the search passes it over, as
# it passes over the folder that it would lead to: the links are sought apart, each in the folder
# that holds it, in every folder that the search reached, and the first that cannot be followed is
# named. Whatever else the search could not reach is named as it says.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C find -L ${present_folders}
                        "(" "(" -type l -o -type d "(" "!" -readable -o "!" -executable ")" -o
                            -type f "!" -readable ")"
                        -printf "unread %p\\n" -quit ")" -o
                        "(" "!" -type d "!" -type f -printf "%y %p\\n" -quit ")"
                WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE odd_entry
                ERROR_VARIABLE unreached RESULT_VARIABLE search_failed)
if(odd_entry STREQUAL "")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C find -P ${present_folders} -maxdepth 0
                          -type l -printf "%Y %p\\n"
                  WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE links ERROR_QUIET)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C find -L ${present_folders} -type d
                          -exec find -H "{}" -mindepth 1 -maxdepth 1 -type l -printf "%Y %p\\n" ";"
                  WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE inner_links
                  ERROR_QUIET)
  if("${links}${inner_links}" MATCHES "(^|\n)[LN?] ([^\n]*)")
    set(odd_entry "unread ${CMAKE_MATCH_2}\n")
  elseif(NOT search_failed EQUAL 0)
    string(REGEX REPLACE "^find: ([^\n]*).*$" "\\1" unreached "${unreached}")
    message(FATAL_ERROR "${unreached}")
  endif()
endif()
# The first search ends at the entry that it names, so that all that follows its kind is the path,
# whatever it holds; a line feed or a carriage return in it is shown as '\n' or '\r', so that the
# line names the entry whole.
if(odd_entry MATCHES "^([^ ]+) (.*)\n$")
  set(kind "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  string(REPLACE "\n" "\\n" shown "${path}")
  string(REPLACE "\r" "\\r" shown "${shown}")
  if(kind STREQUAL "unread")
    # Reading what it holds, by a path through it where it is a folder, gives the reason.
    set(read ls -A -- "${path}/.")
    if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
      set(read head -c 0 -- "${path}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C ${read}
                    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_QUIET
                    ERROR_VARIABLE reason)
    string(REGEX REPLACE "^.*: ([^\n]+)\n?$" "\\1" reason "${reason}")
    message(FATAL_ERROR "${shown}: cannot be read: ${reason}")
  endif()
  set(kinds "p;a named pipe;s;a socket;c;a device;b;a device")
  list(FIND kinds "${kind}" at)
  math(EXPR at "${at} + 1")
  list(GET kinds ${at} kind)
  message(FATAL_ERROR "${shown}: ${kind}, not a file or a folder")
endif()
