#!/usr/bin/env bash
# Usage: cut_cache_test.sh REPOSITORY
# A build whose cache was cut short as it was written, as a configure on a full file system leaves
# it, says so, naming the cache, and configures anew, so that its cache is again what a configure
# writes; it never builds on the cut cache. On a file system with little room left, a configure
# either writes its cache whole or fails, saying what it could not write, and leaves no cache cut
# short; the next build, with room made, passes with a whole cache. A build file of Ninja that is
# none of the build's, by the Unix Makefiles, fails nothing. In a small project with the
# repository's tools/build and presets, whose cache is longer than the 8192 bytes that a write of
# CMake's puts out at once.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/small_project.sh"

small_project "$repository" "$dir/project" Cut <<'CMAKE'
foreach(i RANGE 1 120)
  set(SETTING_${i} "the value of the setting number ${i}" CACHE STRING "The setting number ${i}")
endforeach()
add_custom_target(step COMMAND true)
CMAKE
cache=$dir/project/build/dev/CMakeCache.txt
build() { (cd "$dir/project" && FAMILY=${1:-x} JOBS=1 tools/build dev step) >"$dir/log" 2>&1; }

failed=0
if ! build || (($(wc -c <"$cache") <= 8192 || $(wc -c <"$cache") > 16384)); then
  echo "The project's first build failed, or its cache is not between 8 and 16 KiB:"
  cat "$dir/log"
  exit 1
fi
cp "$cache" "$dir/whole"
lines=$(wc -l <"$dir/whole")
internal=$(grep -nx '# INTERNAL cache entries' "$dir/whole" | cut -d: -f1)
# Where the cache is cut: after a write of 8192 bytes, mid-line; at the end of a line among the
# internal entries, and among the external ones; after the internal entries' heading; before the
# blank line that ends it; and nothing left.
while IFS='|' read -r how cut; do
  head -c "$cut" "$dir/whole" >"$cache"
  if ! build || [[ $(head -n 1 "$dir/log") != \
    "build/dev/CMakeCache.txt: cut short as it was written, as where its file system was full: configuring anew" ]] ||
    ! cmp -s "$cache" "$dir/whole"; then
    echo "A build on a cache cut $how does not say so, or builds on it:"
    cat "$dir/log"
    diff "$dir/whole" "$cache" | head -n 5
    failed=1
  fi
done <<CUTS
after 8192 bytes|8192
at the end of an internal entry's line|$(head -n $((lines - 2)) "$dir/whole" | wc -c)
at the end of an external entry's line|$(head -n $((internal - 3)) "$dir/whole" | wc -c)
after the internal entries' heading|$(head -n $((internal + 2)) "$dir/whole" | wc -c)
before its last blank line|$(($(wc -c <"$dir/whole") - 1))
to nothing|0
CUTS
# A whole cache is built on as it is.
if ! build || grep -q 'cut short' "$dir/log"; then
  echo "A build on a whole cache says that it is cut short, or fails:"
  cat "$dir/log"
  failed=1
fi

# A build file of Ninja cut short that an earlier configure left in the folder is none of a build by
# the Unix Makefiles, which neither reads nor writes it.
head -c 300 "$dir/project/build/dev/build.ninja" >"$dir/cut.ninja"
mv "$dir/cut.ninja" "$dir/project/build/dev/build.ninja"
for time in first second; do
  if ! (cd "$dir/project" && FAMILY=x JOBS=1 CMAKE_ARGS='-G"Unix Makefiles"' tools/build dev step) \
    >"$dir/log" 2>&1; then
    echo "The $time build by the Unix Makefiles beside a cut build file of Ninja fails:"
    cat "$dir/log"
    failed=1
  fi
done

# The build folder lies on a small file system, mounted in a mount namespace of its own, which
# goes with it, and filled to leave each count of pages free in turn before the configure for
# another family writes the cache anew; where none can be mounted, the cases are passed over.
if ! unshare --user --map-root-user --mount \
  sh -c 'mount -t tmpfs -o size=1m tmpfs "$1"' sh "$dir/project/build" 2>/dev/null; then
  echo "Passed over: a cache written on a full file system, as none can be mounted here."
  exit $failed
fi
cat >"$dir/full.sh" <<'FULL'
set -u
project=$1 log=$2
mount -t tmpfs -o size=1m tmpfs "$project/build" || exit 1
cd "$project"
FAMILY=x JOBS=1 tools/build dev step >"$log.first" 2>&1 || { cat "$log.first"; exit 1; }
cp build/dev/CMakeCache.txt "$log.reference.x"
for pages in 0 1 2 3 4 5 6; do
  free=$(($(stat -f -c '%a * %S' build)))
  fallocate -l $((free - pages * 4096)) build/filler || exit 1
  FAMILY=y JOBS=1 tools/build dev step >"$log.$pages" 2>&1
  echo $? >"$log.$pages.status"
  cp build/dev/CMakeCache.txt "$log.$pages.cache" 2>/dev/null
  rm build/filler
  FAMILY=y JOBS=1 tools/build dev step >"$log.$pages.after" 2>&1
  echo $? >"$log.$pages.after.status"
  cp build/dev/CMakeCache.txt "$log.$pages.after.cache" 2>/dev/null
  FAMILY=x JOBS=1 tools/build dev step >/dev/null 2>&1
done
FULL
unshare --user --map-root-user --mount bash "$dir/full.sh" "$dir/project" "$dir/full" ||
  { echo "The build on a small file system failed before it was filled."; exit 1; }
sed 's/^\(DUELWRIGHT_FAMILY:STRING=\).*$/\1y/' "$dir/full.reference.x" >"$dir/reference.y"
for pages in 0 1 2 3 4 5 6; do
  at="With $pages pages free,"
  status=$(<"$dir/full.$pages.status")
  # A configure that passed wrote its cache whole; one that failed left none, or its old one, and
  # said so in a line that names a file of the build folder.
  if ((status == 0)) && ! cmp -s "$dir/full.$pages.cache" "$dir/reference.y"; then
    echo "$at the configure passes with a cache that is not what it writes:"
    cat "$dir/full.$pages"
    failed=1
  elif ((status != 0)) && ! grep -q 'build/dev/' "$dir/full.$pages"; then
    echo "$at the configure fails without naming what it could not write:"
    cat "$dir/full.$pages"
    failed=1
  fi
  if [[ -e $dir/full.$pages.cache ]] && ! cmp -s "$dir/full.$pages.cache" "$dir/reference.y" &&
    ! cmp -s "$dir/full.$pages.cache" "$dir/full.reference.x"; then
    echo "$at the configure leaves a cache cut short:"
    cat "$dir/full.$pages"
    failed=1
  fi
  if [[ $(<"$dir/full.$pages.after.status") != 0 ]] ||
    ! cmp -s "$dir/full.$pages.after.cache" "$dir/reference.y"; then
    echo "$at the next build, with room made, fails or is left with a cache cut short:"
    cat "$dir/full.$pages.after"
    failed=1
  fi
done
exit $failed
