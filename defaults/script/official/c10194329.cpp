// If you take battle or effect damage: you can Special Summon this card from your hand. For the
// rest of this turn you cannot Special Summon monsters from the Extra Deck, except Raidraptor
// monsters.
#include "families/raidraptor.h"

namespace c10194329 {

constexpr Passcode id = 10194329;

static bool spcon(const Call& call) {
  return call.ep == call.tp && (call.r & (REASON_BATTLE | REASON_EFFECT));
}

static bool from_extra_outside(Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !raidraptor::Is(c);
}

static void spop(const Call& call) {
  step::LockSpecialSummons(call, from_extra_outside, aux::Stringid(id, 1));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalSetCard(SET_RAIDRAPTOR); });
  step::SummonSelf(call);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c10194329
