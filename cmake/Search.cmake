# A search of a folder by file(GLOB) takes its whole pattern as one, the folder's path too, where
# '[', '*' and '?' stand for other characters: in a checkout or a build folder whose path holds one,
# such as d[1]w/, a search would find nothing, or another folder's files. Every search gives its
# folder as duelwright_glob_folder makes it: each of them in brackets of its own, which match it
# alone.
function(duelwright_glob_folder out folder)
  string(REGEX REPLACE "[[*?]" "[\\0]" folder "${folder}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()
