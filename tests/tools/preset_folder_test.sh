#!/usr/bin/env bash
# Usage: preset_folder_test.sh REPOSITORY
# A user preset that builds in build/NAME, here with the Unix Makefiles, builds and tests through
# make; one that gives its build a folder of its own is refused with one line that names that
# folder, rather than said to have written no cache. In a small project with the repository's
# Makefile, tools/build and presets.
set -uo pipefail
repository=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "$(dirname "$0")/make_project.sh"
make_project "$repository" "$dir"
cat >"$project/CMakeUserPresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [
    {"name": "makefiles", "inherits": "dev", "generator": "Unix Makefiles"},
    {"name": "elsewhere", "inherits": "dev", "binaryDir": "${sourceDir}/../my 'build'"}
  ],
  "buildPresets": [
    {"name": "makefiles", "configurePreset": "makefiles"},
    {"name": "elsewhere", "configurePreset": "elsewhere"}
  ],
  "testPresets": [
    {"name": "makefiles", "configurePreset": "makefiles"},
    {"name": "elsewhere", "configurePreset": "elsewhere"}
  ]
}
JSON

failed=0
for target in build test; do
  if ! make_in_project "$target" PRESET=makefiles FAMILY=x >"$dir/log" 2>&1; then
    echo "make $target with a user preset of the Unix Makefiles fails:"
    cat "$dir/log"
    failed=1
  fi
done

line="The preset elsewhere builds in $dir/my 'build', not in build/elsewhere, where make builds"
line+=" and tests: give it the binaryDir \${sourceDir}/build/\${presetName}."
for target in build test; do
  make_in_project "$target" PRESET=elsewhere FAMILY=x >"$dir/log" 2>&1
  status=$?
  if ((status == 0)) || [[ $(grep -v '^make: \*\*\*' "$dir/log") != "$line" ]]; then
    echo "make $target with a user preset that builds in a folder of its own: status $status," \
      "not the one line $line:"
    cat "$dir/log"
    failed=1
  fi
done
exit $failed
