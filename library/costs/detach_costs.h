// Costs that an Xyz Monster pays with its own materials.
#pragma once

#include "script_api.h"

// What such a cost leaves in its effect's chain data.
struct DetachedMaterials {
  Group cards;
};

namespace Cost {

using AfterDetaching = std::function<void(const Call&, const Group& detached)>;

Callback DetachFromSelf(int min = 1, int max = 0, AfterDetaching then = {});  // max 0: as min
// Cannot be paid while `max` gives less than `min`.
Callback DetachFromSelf(int min, std::function<int(const Call&)> max, AfterDetaching then = {});
// The player chooses among the listed numbers that the card can pay.
Callback DetachChoiceFromSelf(std::function<std::vector<int>(const Call&)> numbers,
                              AfterDetaching then = {});

// The materials detached for the effect on the current link; none outside a chain.
Group Detached(Effect effect);

}  // namespace Cost
