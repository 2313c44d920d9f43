// You can Special Summon this card from your hand by sending 3 face-up "Fire Formation" Spells or
// Traps you control to the Graveyard. If this card is Normal or Special Summoned: you can Set 1
// "Fire Formation" Trap directly from your Deck (once per turn by name). Your opponent cannot
// target Beast-Warrior monsters you control with card effects.
#include "families/fire_fist.h"

namespace c2521011 {

constexpr Passcode id = 2521011;

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(fire_fist::SettableFormations(call.tp, TYPE_TRAP));
  }
  return true;
}

static void setop(const Call& call) { fire_fist::SetFormation(call.tp, TYPE_TRAP); }

static bool guarded(Effect, Card c) { return fire_fist::IsBeastWarrior(c); }

static void initial_effect(Card c) {
  Price three = price::ToGrave(Yours(LOCATION_ONFIELD, fire_fist::IsFaceupFormation), {.min = 3});
  PaidProcedure(c, LOCATION_HAND, three).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(guarded)
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FIRE_FORMATION}};
}

}  // namespace c2521011
