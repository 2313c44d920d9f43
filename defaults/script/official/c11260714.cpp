// If this card is Special Summoned from the Graveyard: you can target 1 Fairy monster in your
// Graveyard, except a card of this name; Special Summon it.
#include "card_script.h"

namespace c11260714 {

constexpr Passcode id = 11260714;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_GRAVE);
}

static bool fairy(Card c) { return c.IsRace(RACE_FAIRY) && !c.IsCode(id); }

// The room is the probe's question only: a target test asks about the card alone.
static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(fairy));
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsRace(RACE_FAIRY)) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c11260714
