// When you Normal or Special Summon a Fish, Sea Serpent or Aqua monster: you can Special Summon
// this card from your hand. Cannot be used as Synchro Material.
#include "card_script.h"

namespace c20838380 {

constexpr Passcode id = 20838380;

static bool spcon(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsFaceup() && c.IsControler(call.tp) &&
           c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .RegisterWithClones({EVENT_SUMMON_SUCCESS});

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20838380
