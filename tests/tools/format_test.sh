#!/usr/bin/env bash
# Usage: format_test.sh REPOSITORY
# The formatter takes the sources and leaves out every build folder, whose files are generated:
# build/, CMakeFiles/, and any folder outside the folders of the sources that holds a cache as CMake
# writes it, wherever it lies. In a scratch checkout of the repository's formatter and its
# settings, with badly formatted files in such folders, the check passes, and neither the
# formatting of all files nor that of the changed ones touches them; a badly formatted source, also
# one beside a file of the user's own named as a cache, or in a folder of the sources where a
# refused configure left its cache, fails the check and is formatted.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

mkdir tools engine cmake
cp "$repository/tools/format" tools/
cp "$repository/cmake/BuildFolder.cmake" cmake/
cp "$repository/.clang-format" "$repository/.gitignore" .
echo 'int ok = 1;' >engine/ok.cpp
git_here() { git -c user.name=test -c user.email=test@example.com "$@"; }
{ git_here init -q && git_here add -A && git_here commit -qm sources; } ||
  { echo "The scratch checkout could not be committed."; exit 1; }

badly='int   badly  =  1 ;'
# cache FOLDER: a cache as CMake begins one.
cache() {
  mkdir -p "$1"
  printf '# This is the CMakeCache file.\n# For build in directory: %s\n' "$dir/$1" \
    >"$1/CMakeCache.txt"
}
cache mybuild
cache tests/outside/build
mkdir -p mybuild/generated tests/outside/build/CMakeFiles/3.25.1 build/dev/generated \
  CMakeFiles/3.25.1
for file in mybuild/generated/unit.cpp mybuild/generated/table.h \
  tests/outside/build/CMakeFiles/3.25.1/id.cpp build/dev/generated/unit.cpp \
  CMakeFiles/3.25.1/id.cpp; do
  echo "$badly" >"$file"
done
# What the files of the build folders hold.
held() {
  find mybuild tests build CMakeFiles -type f \( -name '*.cpp' -o -name '*.h' \) -exec md5sum {} + | sort
}
generated=$(held)

failed=0
# JOBS is a number, and any other value stops each mode at once with one line, before any file is
# touched.
echo "$badly" >engine/ok.cpp
for mode in check all changed; do
  for jobs in abc 0 '2 -v' $'2\n3'; do
    shown=${jobs//$'\n'/\\n}
    if JOBS=$jobs tools/format "$mode" >"$dir/log" 2>&1 ||
      [[ $(<"$dir/log") != "JOBS is a number of processes, such as 4, not '$shown'." ]] ||
      [[ $(<engine/ok.cpp) != "$badly" ]]; then
      echo "JOBS='$jobs' tools/format $mode passes, touches a file or says more or less than one line:"
      cat "$dir/log"
      failed=1
    fi
  done
done
echo 'int ok = 1;' >engine/ok.cpp
if ! output=$(tools/format check 2>&1); then
  echo "The check of the formatting failed on the files of build folders:"
  echo "$output" | tail -n 15
  failed=1
fi
for mode in all changed; do
  tools/format "$mode" >/dev/null 2>&1
  if [[ $(held) != "$generated" ]]; then
    echo "tools/format $mode changed files of build folders."
    failed=1
  fi
done

# Sources: a file added, one changed, one beside a CMakeCache.txt that is no cache, the files of
# folders of the sources where `cmake -B engine` and `cmake -B library/deep` were refused, and files
# whose names the formatter would take for its options.
mkdir -p library/mine library/deep
echo '# not a cache' >library/mine/CMakeCache.txt
cache engine
cache library/deep
for file in engine/ok.cpp engine/new.cpp library/mine/own.h library/deep/deep.cpp -x.cpp \
  --files=list.cpp; do
  echo "$badly" >"$file"
  if tools/format check >/dev/null 2>&1; then
    echo "The check of the formatting passed over $file, badly formatted."
    failed=1
  fi
  tools/format changed >/dev/null 2>&1
  if [[ $(<"$file") != 'int badly = 1;' ]]; then
    echo "tools/format changed left $file as it was: $(<"$file")"
    failed=1
  fi
done

# A folder or a file of the sources that cannot be read, or a folder that cannot be searched, stops
# the check and the formatting of all files with one line that names it, rather than being passed
# over or taken for badly formatted. Root reads every file, so that as root the cases run as a user
# of no account of its own.
as=()
if ((EUID == 0)); then
  chmod 755 "$dir"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
while read -r path mode; do
  readable=755
  [[ -d $path ]] || readable=644
  chmod "$mode" "$path"
  for mode in check all; do
    "${as[@]}" tools/format "$mode" >"$dir/log" 2>&1
    status=$?
    if ((status == 0)) || [[ $(<"$dir/log") != "$path: cannot be read: Permission denied" ]]; then
      echo "tools/format $mode with $path unreadable: status $status, and not the one line:"
      cat "$dir/log"
      failed=1
    fi
  done
  chmod "$readable" "$path"
done <<'CASES'
engine 000
library/mine 644
library/mine/own.h 000
.clang-format 000
CASES
# A named pipe, a device or a folder, through a link, in place of a source or of the style stops the
# formatter with one line that names it, rather than hold it up for good, read without end or be taken for badly
# formatted. git lists no named pipe among the changed files.
# The source | what is made of it | what the line says of it | the formatter's modes
while IFS='|' read -r path how said modes; do
  [[ ! -e $path ]] || mv "$path" "$dir/aside"
  case $how in
    pipe) mkfifo "$path" ;;
    *) ln -s "$how" "$path" ;;
  esac
  for mode in $modes; do
    timeout 20 tools/format "$mode" >"$dir/log" 2>&1
    status=$?
    if ((status == 0)) || [[ $(<"$dir/log") != "$path: $said, not a file" ]]; then
      echo "tools/format $mode with $path made $how: status $status, and not the one line:"
      cat "$dir/log"
      failed=1
    fi
  done
  rm "$path"
  [[ ! -e $dir/aside ]] || mv "$dir/aside" "$path"
done <<'CASES'
engine/pipe.cpp|pipe|a named pipe|check all
engine/zero.h|/dev/zero|a device|check all changed
engine/folder.cpp|../library|a folder|check all changed
.clang-format|pipe|a named pipe|check all changed
CASES

# A style that holds nothing, or that the formatter cannot take, stops it with one line that names
# it and its first fault, rather than an error for each file and the advice to format all anew, and
# touches no file; so does one of a folder below, which the formatter takes for that folder's files.
cp .clang-format "$dir/style"
echo "$badly" >engine/style.cpp
# The style's file | what it holds | what the line says of it
while IFS='|' read -r file style said; do
  [[ $file == .clang-format ]] || cp "$dir/style" .clang-format
  printf '%s' "$style" >"$file"
  for mode in check all changed; do
    tools/format "$mode" >"$dir/log" 2>&1
    status=$?
    if ((status == 0)) || [[ $(<"$dir/log") != "$file: $said" ]] ||
      [[ $(<engine/style.cpp) != "$badly" ]]; then
      echo "tools/format $mode with $file holding '$style': status $status, a file touched,"
      echo "or not the one line:"
      cat "$dir/log"
      failed=1
    fi
  done
  [[ $file == .clang-format ]] || rm "$file"
done <<'CASES'
.clang-format||empty, so that it gives no style
.clang-format|BasedOnStyle: [|not a style that the formatter can take: line 1, column 15: Could not find closing ]!
.clang-format|Nonsense: 3|not a style that the formatter can take: line 1, column 1: unknown key 'Nonsense'
engine/.clang-format|BasedOnStyle: [|not a style that the formatter can take: line 1, column 15: Could not find closing ]!
engine/_clang-format||empty, so that it gives no style
CASES
cp "$dir/style" .clang-format
rm engine/style.cpp
# One of a folder that holds no file to format is never read, and stops nothing.
mkdir notes
printf 'BasedOnStyle: [' >notes/.clang-format
for mode in check all changed; do
  if ! tools/format "$mode" >"$dir/log" 2>&1; then
    echo "tools/format $mode with a faulty style in a folder of no source fails:"
    cat "$dir/log"
    failed=1
  fi
done
rm -r notes

# Outside a git checkout, which alone knows the files changed since the last commit, the
# formatting of the changed files stops with one line, rather than git's advice on its use.
mv .git "$dir/git"
tools/format changed >"$dir/log" 2>&1
status=$?
mv "$dir/git" .git
if ((status == 0)) || [[ $(wc -l <"$dir/log") != 1 || $(<"$dir/log") != "Not a git checkout"* ]]
then
  echo "tools/format changed outside a git checkout: status $status, and not the one line:"
  cat "$dir/log"
  failed=1
fi

# On a file system that is full, the formatter, which writes a file anew in its place, would leave
# it cut short: the formatting stops with one line that names the file, which holds what it held,
# and it keeps no copy behind, whether the folder for the copies has room or is full too. Each case
# runs in a checkout on a small file system, mounted in a mount namespace of its own, which goes
# with it; where none can be made, the cases are passed over, saying so.
mkdir "$dir/small" "$dir/copies"
if ! unshare --user --map-root-user --mount \
  sh -c 'mount -t tmpfs -o size=128k tmpfs "$1"' sh "$dir/small" 2>/dev/null; then
  echo "Passed over: formatting on a full file system, as no small one can be mounted here."
else
  for copies in "$dir/copies" "$dir/small"; do
    # shellcheck disable=SC2016 # the script is run by the shell of the namespace
    unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=128k tmpfs "$1" &&
      mkdir "$1/engine" && cp -R tools cmake .clang-format "$1/" &&
      for i in $(seq 200); do echo "int f$i(int a,int b){return a+b;}"; done >"$1/engine/a.cpp" &&
      cksum <"$1/engine/a.cpp" >"$3.before" &&
      { head -c 1m /dev/zero >"$1/filler" 2>/dev/null; true; } &&
      (cd "$1" && TMPDIR=$2 tools/format all >"$3" 2>&1; echo "$?" >"$3.status")
      cksum <"$1/engine/a.cpp" >"$3.after"' sh "$dir/small" "$copies" "$dir/log"
    status=$(<"$dir/log.status")
    if [[ $status == 0 || $(<"$dir/log.before") != "$(<"$dir/log.after")" ]] ||
      [[ $(wc -l <"$dir/log") != 1 || $(<"$dir/log") != "engine/a.cpp: "* ]] ||
      [[ -n $(ls -A "$dir/copies") ]]; then
      echo "tools/format all on a full file system, with the copies in ${copies#"$dir/"}:" \
        "status $status, the file changed, a copy is left, or not the one line:"
      cat "$dir/log"
      ls -A "$dir/copies"
      failed=1
    fi
  done
fi

# A file that the formatter cannot write, in a folder where it can make no file, is left as it is,
# and said as the formatter says it, and the other files of its run are formatted. In a checkout
# of two files, as a user of no account of its own where the test runs as root, who writes
# anywhere.
mkdir -p "$dir/locked/engine" "$dir/locked/library"
cp -R tools cmake .clang-format "$dir/locked/"
echo "$badly" >"$dir/locked/engine/locked.cpp"
echo "$badly" >"$dir/locked/library/open.cpp"
chmod 666 "$dir/locked/engine/locked.cpp" "$dir/locked/library/open.cpp"
chmod 555 "$dir/locked/engine"
chmod 777 "$dir/locked/library"
chmod 755 "$dir" "$dir/locked"
as=()
((EUID == 0)) && as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
rm -rf "$dir/copies"
mkdir "$dir/copies"
chmod 777 "$dir/copies"
(cd "$dir/locked" && TMPDIR=$dir/copies "${as[@]}" tools/format all) >"$dir/log" 2>&1
status=$?
if ((status == 0)) || [[ $(<"$dir/locked/engine/locked.cpp") != "$badly" ]] ||
  [[ -n $(ls -A "$dir/copies") ]] ||
  [[ $(<"$dir/locked/library/open.cpp") != 'int badly = 1;' ]] ||
  ! grep -q 'engine/locked.cpp' "$dir/log"; then
  echo "tools/format all with a file that it cannot write: status $status, that file changed, the"
  echo "other left unformatted, a copy left, or not named:"
  cat "$dir/log"
  failed=1
fi
# The runs of the formatter that go at once keep their copies in one folder, and those of files of
# one folder of the sources in one folder there, which each run makes where it is not yet made:
# none of them stops because another made it first. A checkout of many files in one deep folder,
# formatted by many runs at once, again and again.
mkdir -p "$dir/many/engine/deep/er" "$dir/many/library"
cp -R tools cmake .clang-format "$dir/many/"
for i in $(seq 400); do echo "$badly" >"$dir/many/engine/deep/er/f$i.cpp"; done
for i in $(seq 20); do echo "$badly" >"$dir/many/library/g$i.cpp"; done
for round in 1 2 3 4 5 6; do
  for file in "$dir"/many/engine/deep/er/*.cpp; do echo "$badly" >"$file"; done
  if ! (cd "$dir/many" && JOBS=16 tools/format all) >"$dir/log" 2>&1 ||
    grep -lv '^int badly = 1;$' "$dir"/many/engine/deep/er/*.cpp >/dev/null; then
    echo "tools/format all over many files of one folder, in round $round, fails or leaves one:"
    head -n 5 "$dir/log"
    failed=1
    break
  fi
done
exit $failed
