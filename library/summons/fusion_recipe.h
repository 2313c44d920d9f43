// Matching cards to what a Fusion Monster's procedure asks for. Only the library includes this.
#pragma once

#include <memory>

#include "fusion.h"

namespace Fusion {

struct Slot {
  Material material;
  int min;
  int max;
};

struct Recipe {
  std::vector<Slot> slots;
  bool substitutes = true;
  int least = 0;  // materials, the sum of the slots' least counts
};

using SharedRecipe = std::shared_ptr<const Recipe>;

// The recipe that a procedure's rule hands out.
inline SharedRecipe RecipeOf(Effect rule) {
  return *rule.GetOperation()(rule).Object<SharedRecipe>();
}

// One recipe against one pool of cards, for the length of one search.
class Matcher {
 public:
  Matcher(const Recipe& recipe, const AsMaterial& as, bool substitutes, const Group& pool);

  const Group& candidates() const { return candidates_; }  // those that fit some slot
  int min() const;
  int max() const;
  bool HasEnoughCandidates() const;
  bool Fits(const Group& chosen) const;   // each card can have a slot
  bool Fills(const Group& chosen) const;  // and no slot is left short

 private:
  using Slots = unsigned;  // one bit for each
  struct Fit {
    Card card;
    Slots itself = 0;
    Slots as_substitute = 0;
  };

  Fit FitAlone(Card card, bool substitutes) const;
  bool Assign(const Group& chosen, bool fill) const;
  bool Place(std::span<const Fit> cards, std::vector<int>& taken, bool substituted,
             bool fill) const;

  const Recipe& recipe_;
  AsMaterial as_;
  std::vector<Fit> fits_;
  Group candidates_;
};

}  // namespace Fusion
