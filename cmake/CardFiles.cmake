# Sorts the card files into families by the data file that holds their row. Sets:
#   card_families     every family's name
#   card_files        every card's script
#   family_of_<code>  the family of each passcode of the data
#   codes_of_<family> the passcodes of its scripts
#   folder_of_<code>  the folder of the script of a passcode
#
# The data is read as the programs read it (data/cards/README.md), but only for its passcodes: the
# files are checked whole when they are written for the programs to carry.

include("${CMAKE_CURRENT_LIST_DIR}/CardDataDigest.cmake")
math(EXPR most_data_file_bytes_and_one "${most_data_file_bytes} + 1")

# The names are looked at before any search that the build files keep, which could not hold them.
# A name that holds a backslash, a line feed or a carriage return is refused first, as are the
# others that they cannot write (below). A search relative to the checkout gives a backslash as a
# '/', and a run of them as one, so that the name that it gives is not the file's and may be
# another file's; the checks below take the names apart at line feeds. These names are found by a
# pattern that matches only them, in a search of whole paths, which gives them as they are. Between
# two paths lie a ';' and the folder, whose '/' no name can hold: the first name ends where they
# first stand. A line feed or a carriage return is shown as '\n' or '\r', so that the refusal
# names the file on one line.
string(CONCAT unwritable_name "a family takes the name of its data file, and a family's name may "
              "not hold a double quote, a backslash, a '|', a line feed or a carriage return.")
set(data_folder "${PROJECT_SOURCE_DIR}/data/cards/")
# The folder itself first, as the programs read it: one that is missing, cannot be read or is no
# folder stops the step at once, with the reason that reading it gives, rather than being found
# empty, so that every script would be said to have no data row.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C ls -A -- "${data_folder}" OUTPUT_QUIET
                ERROR_VARIABLE reason RESULT_VARIABLE unread)
if(NOT unread EQUAL 0)
  string(REGEX REPLACE "^.*: ([^\n]+)\n?$" "\\1" reason "${reason}")
  message(FATAL_ERROR "data/cards: cannot be read: ${reason}")
endif()
duelwright_glob_folder(data_pattern "${data_folder}")
file(GLOB unwritable "${data_pattern}*[\\\r\n]*.tsv")
if(NOT unwritable STREQUAL "")
  string(LENGTH "${data_folder}" start)
  string(SUBSTRING "${unwritable}" ${start} -1 name)
  string(FIND "${name}" ";${data_folder}" end)
  string(SUBSTRING "${name}" 0 ${end} name)
  string(REPLACE "\n" "\\n" name "${name}")
  string(REPLACE "\r" "\\r" name "${name}")
  message(FATAL_ERROR "data/cards/${name}: ${unwritable_name}")
endif()
file(GLOB data_files RELATIVE "${PROJECT_SOURCE_DIR}" "${data_pattern}*.tsv")
# A name that holds a ';' comes apart in the list, and its pieces after the first lack the folder.
string(REPLACE ";data/cards/" "\n" names "${data_files}")
if(names MATCHES "(^|\n)(data/cards/)?([^\n]*;[^\n]*)")
  message(FATAL_ERROR "data/cards/${CMAKE_MATCH_3}: a family takes the name of its data file, "
                      "and a family's name may not hold a ';'.")
endif()
# Nor more '[' than ']', or fewer: a list holds together what lies between them, ';' and all, so the
# brackets of such a name would join it to the next. The names are taken one by one from the text.
if(names MATCHES "[][]")
  set(rest "${names}\n")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    string(SUBSTRING "${rest}" 0 ${end} name)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(REGEX REPLACE "[^[]" "" opening "${name}")
    string(REGEX REPLACE "[^]]" "" closing "${name}")
    string(LENGTH "${opening}" opening)
    string(LENGTH "${closing}" closing)
    if(NOT opening EQUAL closing)
      string(REGEX REPLACE "^data/cards/" "" name "${name}")
      message(FATAL_ERROR "data/cards/${name}: a family takes the name of its data file, and a "
                          "family's name must hold as many '[' as ']'.")
    endif()
  endwhile()
endif()
# Nor may it hold what else the build files cannot write as it is: a double quote or a line feed,
# which would leave them naming a file that is not there, or a '|' or a carriage return, which no
# path in a Ninja file can hold. A line feed and a carriage return were refused above.
foreach(data_file IN LISTS data_files)
  string(REGEX REPLACE "^data/cards/" "" name "${data_file}")
  if(name MATCHES "[\"|]")
    message(FATAL_ERROR "data/cards/${name}: ${unwritable_name}")
  endif()
  # Nor '$<' with a '>' after it, which they read as a generator expression where a file is listed.
  if(name MATCHES "\\$<.*>")
    message(FATAL_ERROR "data/cards/${name}: a family takes the name of its data file, and a "
                        "family's name may not hold '\$<' with a '>' after it.")
  endif()
  # Nor what they read as a variable reference: '${x}' or '$ENV{x}', which they expand, so that the
  # check of the search before each build never finds the names it recorded and the build
  # configures itself anew time after time; or '$a{x}', which they cannot read.
  if(name MATCHES "\\$[A-Za-z0-9_.+-]*{")
    message(FATAL_ERROR "data/cards/${name}: a family takes the name of its data file, and a "
                        "family's name may not hold '\${', nor a '\$' and a '{' with only "
                        "letters, digits and '_.+-' between them.")
  endif()
endforeach()
duelwright_find_files(data_files data/cards/*.tsv)
# As the programs read a folder, '.tsv' alone is a hidden file's name, not a data file's: what it
# holds would be left out of them.
if(data/cards/.tsv IN_LIST data_files)
  message(FATAL_ERROR "data/cards/.tsv: a family takes the name of its data file, and '.tsv' alone "
                      "names none: the programs pass it over as a hidden file's name.")
endif()
# A configure refused in a folder of data/cards still writes its cache and CMakeFiles/ there
# (cmake/BuildFolder.cmake), in a folder that it makes anew if it was removed, so that one refused
# in data/cards/x.tsv leaves a folder with a data file's name. Such a folder, one that holds
# those alone, known by what they are (cmake/Helpers.cmake), is passed over, here and by every load
# of the data folder, whose twin of this rule is in engine/data/card_database.cpp, and named as not
# read; any other folder, and a link to one, is refused below.
set(left_by_refusals "")
foreach(data_file IN LISTS data_files)
  duelwright_holds_only_left_by_refusal(left "${PROJECT_SOURCE_DIR}/${data_file}")
  if(left)
    list(APPEND left_by_refusals "${data_file}")
  endif()
endforeach()
if(NOT left_by_refusals STREQUAL "")
  list(REMOVE_ITEM data_files ${left_by_refusals})
endif()
# The files are followed by what they hold, whatever their times, which a copy, a restored backup
# or an archive keeps old: before every build, their digest is taken again, and the build
# configures itself again when it differs from the one taken here, so that a row that moves to
# another family takes its script along. It is taken before the files are read, so that a file that
# changes as they are read is read again. card_data.digest, which the data that the programs carry
# is written from (cmake/Layers.cmake), holds the digest of the files as they were last configured.
set(checked_card_data "${generated_dir}/card_data.checked")
duelwright_digest_card_data("${PROJECT_SOURCE_DIR}/data/cards" "${checked_card_data}")
file(COPY_FILE "${checked_card_data}" "${generated_dir}/card_data.digest" ONLY_IF_DIFFERENT)
# Ninja brings the inputs of its build file up to date before it reads it, so there the check runs
# before every build and the build configures itself again at once, which writes card_data.digest
# anew. The other generators look at the times of the configure's inputs as the build starts and
# run nothing before: there the data files themselves are inputs too, as a file edited is newer,
# and the check is a step of the build that comes before the data is written. A file that changes
# with its old time, or is set back to it, leaves the digest changed from the one that the build was
# configured by, with the scripts sorted by the old rows, and the build files already read: the
# check stops the build with one line that says to build once more, and the next build configures
# itself again as it starts, since card_data.checked is newer than the build files. So no build
# ends with the scripts and the data out of step. card_data_written is the file that the data is
# written from.
set(card_data_written "${generated_dir}/card_data.digest")
set(configured_digest "")
if(NOT CMAKE_GENERATOR MATCHES "^Ninja")
  set(card_data_written "${checked_card_data}")
  set(configured_digest "-Dconfigured=${generated_dir}/card_data.digest")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data_files})
endif()
add_custom_target(
  duelwright_check_card_data
  COMMAND "${CMAKE_COMMAND}" "-Dfolder=${PROJECT_SOURCE_DIR}/data/cards"
          "-Doutput=${checked_card_data}" ${configured_digest}
          -P "${CMAKE_CURRENT_LIST_DIR}/CardDataDigest.cmake"
  BYPRODUCTS "${checked_card_data}"
  COMMENT "Checking what the data files hold"
  VERBATIM)
# The folder too, whose time changes with every entry that comes, goes or is renamed, so that an
# entry that is not read is named at once.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${checked_card_data}"
                                                               "${PROJECT_SOURCE_DIR}/data/cards")

# What else the folder holds but README.md is named, since the programs leave it unread. The names
# are taken from whole paths, as they are, and kept as text, each between two '/', which a ';', a
# '[' or a line feed in them cannot take apart. A line feed or a carriage return is shown as '\n'
# or '\r', so that the notice names the entry on one line.
file(GLOB entries LIST_DIRECTORIES true "${data_pattern}*")
set(others "")
if(NOT entries STREQUAL "")
  string(REPLACE ";${data_folder}" "//" others "${entries}/")
  string(LENGTH "${data_folder}" start)
  math(EXPR start "${start} - 1")
  string(SUBSTRING "${others}" ${start} -1 others)
  string(REGEX REPLACE "/(README[.]md|[^/]+[.]tsv)/" "" others "${others}")
endif()
# What a configure refused in data/cards, or in a folder of it, leaves is named as such.
set(left_by_refusal ", left by a refused configure: it may be removed")
foreach(name CMakeCache.txt CMakeFiles)
  duelwright_is_left_by_refusal(left "${data_folder}${name}")
  if(left)
    string(REPLACE "/${name}/" "/${name}${left_by_refusal}/" others "${others}")
  endif()
endforeach()
foreach(data_file IN LISTS left_by_refusals)
  string(REGEX REPLACE "^data/cards/" "" name "${data_file}")
  string(APPEND others "/${name}${left_by_refusal}/")
endforeach()
if(NOT others STREQUAL "")
  string(REPLACE "\n" "\\n" others "${others}")
  string(REPLACE "\r" "\\r" others "${others}")
  string(REGEX REPLACE "/([^/]+)/" "\n  data/cards/\\1" others "${others}")
  message(NOTICE "Not read, as only a file named <family>.tsv, with a name before the .tsv, holds "
                 "data:${others}")
endif()

set(card_families "")
foreach(data_file IN LISTS data_files)
  # As the programs name it: all of the file's name before the .tsv, dots and all.
  string(REGEX REPLACE "^data/cards/(.+)[.]tsv$" "\\1" family "${data_file}")
  # The programs refuse a folder among the data files, as what is not a regular file.
  if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${data_file}")
    message(FATAL_ERROR "${data_file}: a folder, not a data file: only a regular file holds data.")
  endif()
  set(path "${PROJECT_SOURCE_DIR}/${data_file}")
  # EXISTS sees only what this user may read. What it does not see is a link to nothing, or a file
  # that cannot be read, which is refused as the programs refuse it, with the reason that opening
  # it gives.
  if(NOT EXISTS "${path}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C head -c 0 -- "${path}"
                    OUTPUT_QUIET ERROR_VARIABLE reason)
    string(REGEX REPLACE "^.*: ([^\n]+)\n?$" "\\1" reason "${reason}")
    if(IS_SYMLINK "${path}" AND reason STREQUAL "No such file or directory")
      message(FATAL_ERROR "${data_file}: a link to nothing, not a data file: only a regular file "
                          "holds data.")
    endif()
    message(FATAL_ERROR "${data_file}: cannot be read: ${reason}")
  endif()
  # Checked before the file is read, and again as it is read, in case it holds more than it says.
  # What says it holds nothing is not read: a device or a pipe, which the programs refuse.
  file(SIZE "${PROJECT_SOURCE_DIR}/${data_file}" bytes)
  set(rows "")
  if(bytes GREATER 0 AND bytes LESS_EQUAL most_data_file_bytes)
    file(READ "${PROJECT_SOURCE_DIR}/${data_file}" rows LIMIT ${most_data_file_bytes_and_one})
    string(LENGTH "${rows}" bytes)
  endif()
  if(bytes GREATER most_data_file_bytes)
    message(FATAL_ERROR "${data_file}: larger than ${most_data_file_bytes} bytes, the most that a "
                        "data file may hold")
  endif()
  list(APPEND card_families ${family})
  # A passcode may be written with leading zeros.
  string(REGEX MATCHALL "\n[0-9]+" first_column "\n${rows}")
  string(REGEX REPLACE "\n0*" ";" codes "${first_column}")
  foreach(code IN LISTS codes)
    if(NOT code STREQUAL "")
      set(family_of_${code} ${family})
    endif()
  endforeach()
endforeach()

duelwright_find_files(card_files defaults/script/official/*.cpp defaults/script/goat/*.cpp)
foreach(card_file IN LISTS card_files)
  if(NOT card_file MATCHES "/([a-z]+)/c([1-9][0-9]*)\\.cpp$")
    message(FATAL_ERROR "${card_file}: a card file is named c<passcode>.cpp, with no leading zero.")
  endif()
  set(code ${CMAKE_MATCH_2})
  if(NOT DEFINED family_of_${code})
    message(FATAL_ERROR "${card_file} has no data row: add ${code} to data/cards/<family>.tsv.")
  elseif(DEFINED folder_of_${code})
    message(FATAL_ERROR "${card_file}: ${code} also has a script in ${folder_of_${code}}/.")
  endif()
  set(folder_of_${code} ${CMAKE_MATCH_1})
  list(APPEND codes_of_${family_of_${code}} ${code})
endforeach()
