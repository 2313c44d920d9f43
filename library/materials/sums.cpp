// Selections whose measures add up to a number.
#include "subsets.h"

namespace {

// A total past the sum is reported as hopeless, so the search drops every selection that contains
// it. For a sum of 8, 5 and 4 make 9 and are cut, while 5 alone is merely not valid yet and may
// still grow.
Pick SumEqual(const Measure& measure, int sum, int min, int max) {
  auto check = [measure, sum](const Group& selection) {
    int total = selection.GetSum(measure);
    return Verdict(total == sum, total > sum);
  };
  return {.min = min, .max = max, .check = check, .kind = measure};
}

// The sum is reached, and would not be without any one of the cards.
Pick SumGreater(const Measure& measure, int sum, int max) {
  auto check = [measure, sum](const Group& selection) {
    int total = selection.GetSum(measure);
    if (total < sum) return Verdict(false);
    // Taking away the smallest card settles it for all of them. For a sum of 7, 4 and 5 pass since
    // 9 - 4 = 5 falls short, but 3, 4 and 5 fail since 12 - 3 = 9 still reaches it.
    bool needed = selection.size() == 1 || total - selection.GetMinGroup(measure).value < sum;
    // Hopeless even when valid: once the sum is reached, one more card would itself be
    // superfluous.
    return Verdict(needed, true);
  };
  return {.max = max, .check = check, .kind = measure};
}

}  // namespace

bool Group::CheckWithSumEqual(const Measure& measure, int sum, int min, int max,
                              SourceLine where) const {
  // A pool whose whole total falls short is turned away without a search.
  return GetSum(measure) >= sum &&
         aux::CanSelectGroup(*this, SumEqual(measure, sum, min, max), where);
}

bool Group::CheckWithSumGreater(const Measure& measure, int sum) const {
  return !empty() && GetSum(measure) >= sum;
}

Group Group::SelectWithSumEqual(Player player, const Measure& measure, int sum, int min, int max,
                                SourceLine where) const {
  return aux::SelectUnselectGroup(player, *this, SumEqual(measure, sum, min, max), where);
}

Group Group::SelectWithSumGreater(Player player, const Measure& measure, int sum,
                                  SourceLine where) const {
  // An empty pool also stops here, so size() below is never 0, which Pick would read as "as min".
  if (!CheckWithSumGreater(measure, sum)) return {};
  return aux::SelectUnselectGroup(player, *this, SumGreater(measure, sum, size()), where);
}
