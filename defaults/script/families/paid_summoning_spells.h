// Shared by the spells and traps that Special Summon after using up other cards.
#pragma once

#include "card_script.h"

namespace paid_summoning_spells {

// The monster to summon, chosen at resolution from the hand, where the cost made room for it.
inline bool DeclareFromHand(const Call& call, Filter filter, const SummonOptions& options = {}) {
  Query monsters = Own(call.tp, LOCATION_HAND).Where(filter).Where(step::Summonable(call, options));
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, monsters);
}

// Summons 1 monster that its conditions do not allow, and marks it as properly summoned.
inline void SummonProperly(const Call& call, const Query& monsters) {
  constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};
  if (Card summoned = step::SummonOne(call, monsters, kIgnoringConditions)) {
    summoned.CompleteProcedure();
  }
}

}  // namespace paid_summoning_spells
