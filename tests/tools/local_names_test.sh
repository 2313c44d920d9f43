#!/usr/bin/env bash
# Usage: local_names_test.sh LOCAL_NAMES
# Gives the checker of file-local names a few small files and checks which names it reports.
set -uo pipefail
checker=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failed=0

cat >shared.h <<'EOF'
#pragma once
namespace engine {
const char* NameOf(int attribute);
extern const int kDeclared;
struct Card {
  int Bounded() const;
};
}  // namespace engine
EOF

cat >first.cpp <<'EOF'
// void Declare(int) in a comment defines nothing, nor does "void Settle(int)" in a string.
#include "shared.h"
using namespace engine;
namespace {
constexpr int kMost = 3;
struct Plan {
  int steps;
};
enum Kind { kSmall, kLarge };
int Bounded(long points) { return static_cast<int>(points); }
int Bounded(long points, long lowest) { return points < lowest ? lowest : points; }
long NameOf(unsigned code) { return code; }
template <class T>
bool Shares(const T& held) {
  return held.steps > 0;
}
}  // namespace
static int CountOf(int zones) { return zones; }
namespace engine {
const char* kTitle = "first";
constexpr int kFirstOnly = 1;
const int kDeclared = 5;
void Announce(int code) { (void)code; }
int Card::Bounded() const { return kMost; }
}  // namespace engine
EOF

cat >second.cpp <<'EOF'
#include "shared.h"
namespace engine {
namespace {
int Bounded(int value) { return value; }
using Plan = int;
bool Shares(int held) { return held > 0; }
}  // namespace
constexpr int kMost = 4;
const char* kTitle = "second";
void Announce(int code, int link) { (void)code, (void)link; }
int CountOf(long zones) { return static_cast<int>(zones); }
int kLarge = 2;
void Declare(int) {}
void Settle(int) {}
int Card::Bounded() const { return 0; }
}  // namespace engine
EOF

"$checker" first.cpp second.cpp --headers shared.h 2>report.txt
status=$?
if [[ $status != 1 ]]; then
  echo "A unit with clashes: exit status $status, not 1."
  failed=1
fi
# Kept to itself by one file and defined by another, or declared by the header.
for name in Bounded Plan Shares kMost CountOf kLarge NameOf; do
  if ! grep -q "^$name is defined" report.txt; then
    echo "$name is not reported."
    failed=1
  fi
done
# Overloads shared through a header or within one file, members, a constant that a header declares
# extern, and what comments and strings hold are no clash.
for name in Announce kTitle kFirstOnly kDeclared kSmall Declare Settle; do
  if grep -q "^$name is defined" report.txt; then
    echo "$name is reported, wrongly."
    failed=1
  fi
done

# Names of different named namespaces are apart, unless a directive or a declaration brings one
# into the other's namespace, or both are functions and one is of the global namespace, where a
# call's arguments of a global type lead lookup from any namespace.
cat >third.cpp <<'EOF'
namespace fusion {
namespace {
constexpr int kPlaces = 1;
class Search {};
bool Summonable(int level) { return level > 4; }
int Reach(long range) { return static_cast<int>(range); }
}  // namespace
}  // namespace fusion
namespace {
int Pool(int size) { return size; }
struct Order {};
}  // namespace
EOF

cat >fourth.cpp <<'EOF'
namespace ritual {
namespace {
constexpr int kPlaces = 2;
}  // namespace
struct Pool {};
bool Summonable(long level);
inline namespace current {
struct Order {};
}  // namespace current
}  // namespace ritual
namespace ritual::detail {
int Search(int depth);
}  // namespace ritual::detail
namespace {
int Reach(int range) { return range; }
}  // namespace
using ritual::Order;
EOF

"$checker" third.cpp fourth.cpp 2>report.txt
status=$?
if [[ $status != 1 ]]; then
  echo "Namespaces apart: exit status $status, not 1."
  failed=1
fi
for name in Reach Order; do
  if ! grep -q "^$name is defined" report.txt; then
    echo "$name is not reported, with namespaces apart."
    failed=1
  fi
done
for name in kPlaces Search Summonable Pool; do
  if grep -q "^$name is defined" report.txt; then
    echo "$name is reported, wrongly: its definitions are in different namespaces."
    failed=1
  fi
done

"$checker" first.cpp --headers shared.h 2>report.txt
status=$?
if [[ $status != 1 ]] || ! grep -q "^NameOf is defined" report.txt; then
  echo "A file-local name that a header declares is not reported (status $status)."
  failed=1
fi

"$checker" first.cpp 2>report.txt
status=$?
if [[ $status != 0 ]]; then
  echo "One file alone: exit status $status, not 0:"
  cat report.txt
  failed=1
fi

printf 'namespace {\nvoid Open() {\n' >broken.cpp
"$checker" broken.cpp 2>report.txt
status=$?
if [[ $status != 2 ]] || ! grep -q "broken.cpp" report.txt; then
  echo "A file that cannot be read through: exit status $status, not 2."
  failed=1
fi

if ((failed)); then
  echo "The report was:"
  "$checker" first.cpp second.cpp --headers shared.h
fi
exit $failed
