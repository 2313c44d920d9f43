# The digest of what the data files hold, by which the build follows them whatever their times: a
# file that is copied with its time, restored from a backup or unpacked from an archive may be
# older than what the build made of it, and a file set back to its old time is no newer.
#
# Run before every build as `cmake -Dfolder=FOLDER -Doutput=FILE [-Dconfigured=DIGEST] -P
# CardDataDigest.cmake`, and at configure by duelwright_digest_card_data(). FILE is written only if
# the digest differs from the one that it holds, so that what depends on it is built again only
# then. With DIGEST, the file of the digest that the build was configured by, a digest that differs
# from it stops the build with one line that says to build once more (cmake/CardFiles.cmake), and
# FILE is left newer than the build files, so that the next build configures itself again.

include("${CMAKE_CURRENT_LIST_DIR}/Search.cmake")

# The most bytes that a data file may hold, as the programs read it.
set(most_data_file_bytes 268435456)

# Each entry's name, its size and, for a file that says it holds something and no more than a data
# file may, the digest of its bytes. No entry stops it, whatever the entry is: the configure step,
# which runs next if anything changed, names what a data file may not be. What says it holds
# nothing is not read, as the configure step reads it: a device or a pipe, which could block.
function(duelwright_digest_card_data folder output)
  duelwright_glob_folder(pattern "${folder}")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${folder}" "${pattern}/*.tsv")
  set(listing "")
  foreach(entry IN LISTS entries)
    set(path "${folder}/${entry}")
    set(bytes "-")
    set(digest "-")
    if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
      file(SIZE "${path}" bytes)
      if(bytes GREATER 0 AND bytes LESS_EQUAL most_data_file_bytes)
        file(SHA256 "${path}" digest)
      endif()
    endif()
    string(APPEND listing "${entry}\n${bytes} ${digest}\n")
  endforeach()
  string(SHA256 listing "${listing}")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${listing}\n" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  duelwright_digest_card_data("${folder}" "${output}")
  if(DEFINED configured)
    file(READ "${output}" taken)
    set(sorted "")
    if(EXISTS "${configured}")
      file(READ "${configured}" sorted)
    endif()
    if(NOT taken STREQUAL sorted)
      file(TOUCH "${output}")
      message(FATAL_ERROR "The data files changed since the build was configured: build once more.")
    endif()
  endif()
endif()
