// Named CARD_CYBER_DRAGON on the field and in the Graveyard. You can discard 1 other monster:
// Special Summon this card from your hand. If this card is Normal or Special Summoned: you can
// target 1 Machine monster with exactly 2100 ATK or DEF in your Graveyard; Special Summon it. You
// cannot Special Summon monsters, except Machine monsters, for the rest of this turn. Each effect
// once per turn by name.
#include "families/cyber_dragon.h"

namespace c1142880 {

constexpr Passcode id = 1142880;

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsRace(RACE_MACHINE) &&
         (c.GetAttack() == 2100 || c.GetDefense() == 2100);
}

// The lock follows whether or not the monster came back.
static void spop(const Call& call) {
  step::SummonTarget(call);
  step::LockSpecialSummons(call, cyber_dragon::IsNotMachine);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  cyber_dragon::TakeName(c, LOCATION_MZONE | LOCATION_GRAVE);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther(&Card::IsMonster))
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CYBER_DRAGON}};
}

}  // namespace c1142880
