// When this card is sent to the Graveyard as Synchro Material, while there are 3 or more Laval
// cards with different names in your Graveyard: you can Special Summon this card, but banish it
// when it leaves the field.
#include "families/laval.h"

namespace c26381750 {

constexpr Passcode id = 26381750;

static bool enough_names(Player player) {
  return Duel::GetMatchingGroup(Own(player, LOCATION_GRAVE).Where(laval::Is))
             .GetClassCount(&Card::GetCode) >= 3;
}

static bool condition(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_SYNCHRO &&
         enough_names(call.tp);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void operation(const Call& call) {
  if (!enough_names(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp) > 0) step::BanishOnLeaving(c, c);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c26381750
