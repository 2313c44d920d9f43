// Shared by the spells and traps that Special Summon after using up other cards.
#pragma once

#include "card_script.h"

namespace paid_summoning_spells {

// Which forms ask for and take the Tribute: those of a cost, or the plain ones.
enum class Forms { kCost, kPlain };

// The Tribute of 1 monster that pays for a summon. While no Main Monster Zone of yours is free,
// only a monster of your own in a Main Monster Zone qualifies, as its leaving frees one.
inline bool TributeFreeingAZone(const Call& call, Filter also = {}, Forms forms = Forms::kCost) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Player tp = call.tp;
  TributeOptions options = {
      .filter = [free, tp, also](Card c) { return (free > 0 || c.IsInMainMZone(tp)) && also(c); }};
  if (call.IsProbe()) {
    if (free < 0) return false;
    return forms == Forms::kCost ? Duel::CheckReleaseGroupCost(call.tp, options)
                                 : Duel::CheckReleaseGroup(call.tp, options);
  }
  Group tributes = forms == Forms::kCost ? Duel::SelectReleaseGroupCost(call.tp, options)
                                         : Duel::SelectReleaseGroup(call.tp, options);
  Duel::Release(tributes, REASON_COST);
  return true;
}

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
