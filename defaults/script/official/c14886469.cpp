// If this card is Normal or Special Summoned while you control no other monster: you can Special
// Summon 1 Level 3 or lower Fiend Tuner from your hand or Graveyard. Once per turn.
#include "card_script.h"

namespace c14886469 {

constexpr Passcode id = 14886469;
constexpr Location kFrom = LOCATION_HAND | LOCATION_GRAVE;

static bool condition(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Except(call.Handler()));
}

static bool spfilter(Card c) {
  return c.IsLevelBelow(3) && c.IsRace(RACE_FIEND) && c.IsType(TYPE_TUNER);
}

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, Own(call.tp, kFrom).Where(spfilter)));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(kFrom, spfilter)))
      .SetOperation(spop)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14886469
