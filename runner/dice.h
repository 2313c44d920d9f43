#pragma once

#include <bit>
#include <iterator>

#include "random.h"

namespace runner {

// The runner's own chance, apart from the duel's. Give each throw a statement of its own.
class Dice : public engine::Random {
 public:
  // Different streams of one seed are unrelated.
  Dice(std::uint64_t seed, std::uint64_t stream)
      : Random(Random(seed).Next() ^ Random(~stream).Next()) {}

  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class Items>
  auto OneOf(const Items& items) {
    return std::begin(items)[Below(static_cast<int>(std::size(items)))];
  }
  template <class T>
  T OneOf(std::initializer_list<T> items) {
    return OneOf<std::initializer_list<T>>(items);
  }

  // One member of a set that is not empty.
  template <class BitSet>
  BitSet BitOf(BitSet set) {
    auto bits = static_cast<std::uint64_t>(set);
    for (int skipped = Below(std::popcount(bits)); skipped > 0; --skipped) bits &= bits - 1;
    return static_cast<BitSet>(bits & -bits);
  }
};

}  // namespace runner
