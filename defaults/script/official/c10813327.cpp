// If this face-down card you control is sent to the Graveyard or banished by your opponent's card
// effect: you can Special Summon 1 monster from your Deck or Extra Deck.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c10813327 {

constexpr Passcode id = 10813327;

static bool condition(const Call& call) {
  return call.Handler().IsReason(REASON_EFFECT) &&
         graveyard_arrivals::FacedownMovedByOpponent(call);
}

// The room for the monster is asked of its own place.
static Query summonable(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([e, tp](Card c) {
    if (!c.IsCanBeSpecialSummoned(e, tp)) return false;
    if (c.IsLocation(LOCATION_DECK)) return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
    return c.IsLocation(LOCATION_EXTRA) && Duel::GetLocationCountFromEx(tp, {}, c) > 0;
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summonable(call));
}

static void operation(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10813327
