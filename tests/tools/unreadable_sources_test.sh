#!/usr/bin/env bash
# Usage: unreadable_sources_test.sh REPOSITORY
# A folder of the sources that cannot be read, or not searched, or a file that cannot be read,
# stops the configure at once with one line that names it and says why, rather than being found
# empty or failing the build later, so that the build would go on without its cards, its tests or a
# layer's sources; and so does a folder or a file in place of which lies a link that leads nowhere,
# to itself, to such a folder or file or through a folder that cannot be searched, or through which
# one is reached; so does a named pipe in place of a source, which the build would wait on. In a
# scratch copy of the repository's tracked files, configured by a user that may read it but for the
# entry of each case; the copy configures once every folder can be read again.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'chmod -R u+rwx "$dir"; rm -rf "$dir"' EXIT
source=$dir/source

mkdir "$source"
(cd "$repository" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$source" ||
  { echo "The tracked files could not be copied."; exit 1; }

# Root reads every folder, so that as root the cases run as a user of no account of its own.
as=()
uid=$EUID
if ((EUID == 0)); then
  uid=65534
  chmod 755 "$dir"
  as=(setpriv "--reuid=$uid" "--regid=$uid" --clear-groups env HOME=/nonexistent)
fi
# configure: prints what the step said, with its status last.
configure() {
  rm -rf "$dir/build"
  mkdir "$dir/build"
  chown "$uid" "$dir/build"
  "${as[@]}" timeout 120 cmake -S "$source" -B "$dir/build" -G Ninja 2>&1
  echo "status $?"
}

failed=0
# The entry | what is made of it | what the line says of it, where it is not that it cannot be
# read: Permission denied. What is made of it: a mode; a named pipe in its place; a link in its
# place that leads nowhere, or to itself; the entry moved away, with a link in its place, and given
# a mode ("linked 000"); the entry moved into a folder away, with a link in its place, and that
# folder given a mode ("through 600"); or the folder that holds it so moved, and the entry given a
# mode ("in linked 000").
while IFS='|' read -r entry how said; do
  said=${said:-cannot be read: Permission denied}
  path=$source/$entry moved=
  case $how in
    pipe) mkfifo "$path" ;;
    nowhere | itself | linked\ *)
      moved=$path
      mv "$path" "$dir/away"
      case $how in
        nowhere) ln -s "$dir/nowhere" "$path" ;;
        itself) ln -s "${entry##*/}" "$path" ;;
        *) ln -s "$dir/away" "$path" && path=$dir/away ;;
      esac
      ;;
    through\ *)
      moved=$path
      mkdir "$dir/locked"
      mv "$path" "$dir/locked/away"
      ln -s "$dir/locked/away" "$path"
      path=$dir/locked
      ;;
    in\ linked\ *)
      moved=${path%/*}
      mv "$moved" "$dir/away"
      ln -s "$dir/away" "$moved"
      path=$dir/away/${entry##*/}
      ;;
  esac
  mode=${how##* }
  if [[ $mode == [0-7][0-7][0-7] ]]; then
    chmod "$mode" "$path"
    if "${as[@]}" test -r "$path" -a -x "$path"; then
      echo "Skipped: $entry, made unreadable, is still read by this user."
      mode=
    fi
  fi
  [[ -z $mode ]] || output=$(configure)
  if [[ $how == pipe ]]; then rm "$path"; elif [[ $mode == [0-7]* ]]; then chmod 755 "$path"; fi
  if [[ -n $moved ]]; then
    rm "$moved"
    if [[ $how == through\ * ]]; then
      mv "$dir/locked/away" "$moved"
      rmdir "$dir/locked"
    else
      mv "$dir/away" "$moved"
    fi
  fi
  [[ -n $mode ]] || continue
  line="  $entry: $said"
  if [[ $output == *"status 0" ]] || ! grep -qxF -- "$line" <<<"$output" ||
    [[ $(grep -c '^CMake Error' <<<"$output") != 1 ]]; then
    echo "With $entry made $how, the configure did not stop with this line alone:$line"
    tail -n 15 <<<"$output"
    failed=1
  fi
done <<'CASES'
defaults/script/official|000
defaults/script/goat|000
defaults/script/families|000
tests/cards|000
library|000
engine|000
engine/zones|000
api|444
tests|111
cmake|000
cmake|666
engine/zones/waits.cpp|pipe|a named pipe, not a file or a folder
data/cards/waits.tsv|pipe|a named pipe, not a file or a folder
defaults/script/official|nowhere|cannot be read: No such file or directory
tests/cards|itself|cannot be read: Too many levels of symbolic links
library|nowhere|cannot be read: No such file or directory
defaults/script/goat|linked 000
defaults/script/official|in linked 000
tests/cards|in linked 000
defaults/script/official|through 600
tests/engine|through 000
runner/sweep|through 600
defaults/script/official/c15103313.cpp|000
defaults/script/official/c26523337.cpp|through 600
defaults/script/families/alien.h|linked 000
defaults/script/families/abyss_actor.h|through 000
CASES

# A line feed in the entry's name is shown as '\n', so that the line names it whole.
mkfifo "$source/engine/zones/a"$'\n'"b.cpp"
output=$(configure)
rm "$source/engine/zones/a"$'\n'"b.cpp"
if ! grep -qxF '  engine/zones/a\nb.cpp: a named pipe, not a file or a folder' <<<"$output"; then
  echo "With a named pipe whose name holds a line feed, the configure did not name it whole:"
  tail -n 15 <<<"$output"
  failed=1
fi

output=$(configure)
if [[ $output != *"status 0" ]]; then
  echo "Once every folder can be read, the copy does not configure:"
  tail -n 15 <<<"$output"
  failed=1
fi

# A folder below a layer's or a test program's, in place of which lies a link that can be followed,
# is built as the folder would be: the searches below those folders follow links, rather than leave
# out its sources, which the program would then lack as it is linked.
configure >/dev/null
cp "$dir/build/generated/duelwright_runner_unit.cpp" "$dir/runner_unit"
mv "$source/runner/sweep" "$dir/sweep"
ln -s "$dir/sweep" "$source/runner/sweep"
mkdir "$dir/more"
mv "$source/tests/engine/battle_test.cpp" "$dir/more/"
ln -s "$dir/more" "$source/tests/engine/more"
output=$(configure)
rm "$source/runner/sweep" "$source/tests/engine/more"
mv "$dir/sweep" "$source/runner/sweep"
mv "$dir/more/battle_test.cpp" "$source/tests/engine/"
if [[ $output != *"status 0" ]] ||
  ! cmp -s "$dir/runner_unit" "$dir/build/generated/duelwright_runner_unit.cpp" ||
  ! grep -qF 'tests/engine/more/battle_test.cpp' "$dir/build/build.ninja"; then
  echo "With runner/sweep and a folder of tests/engine in place of links, the configure does not"
  echo "take in their sources:"
  tail -n 15 <<<"$output"
  diff "$dir/runner_unit" "$dir/build/generated/duelwright_runner_unit.cpp"
  failed=1
fi

# A named pipe put in place of a source after the configure step, under a name that it found,
# configures nothing anew: the next build through tools/build stops with one line that names it,
# rather than wait on it for good. In a small project with the folders of the sources.
source "$(dirname "$0")/small_project.sh"
small=$dir/small
small_project "$repository" "$small" Sources <<'CMAKE'
add_custom_target(reads COMMAND cat "${PROJECT_SOURCE_DIR}/engine/read.cpp")
CMAKE
mkdir "$small/cmake" "$small/engine"
cp "$repository/cmake/BuildFolder.cmake" "$small/cmake/"
echo 'int read = 1;' >"$small/engine/read.cpp"
build() { (cd "$small" && JOBS=1 timeout 60 tools/build dev reads) >"$dir/log" 2>&1; }
if ! build; then
  echo "The small project does not build:"
  cat "$dir/log"
  failed=1
fi
rm "$small/engine/read.cpp"
mkfifo "$small/engine/read.cpp"
build
status=$?
if ((status == 0 || status == 124)) ||
  [[ $(<"$dir/log") != "engine/read.cpp: a named pipe, not a file or a folder" ]]; then
  echo "A named pipe in place of a source that was built: status $status, and not the one line:"
  cat "$dir/log"
  failed=1
fi
rm "$small/engine/read.cpp"
echo 'int read = 1;' >"$small/engine/read.cpp"
mkfifo "$small/engine/a"$'\n'"b.cpp"
build
status=$?
if ((status == 0 || status == 124)) ||
  [[ $(<"$dir/log") != 'engine/a\nb.cpp: a named pipe, not a file or a folder' ]]; then
  echo "A named pipe whose name holds a line feed: status $status, and not the one line naming it:"
  cat "$dir/log"
  failed=1
fi
exit $failed
