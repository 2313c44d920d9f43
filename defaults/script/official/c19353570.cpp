// When you Normal Summon a Level 3 monster: you can Special Summon this card from your hand. Cannot
// be used as Synchro Material.
#include "card_script.h"

namespace c19353570 {

constexpr Passcode id = 19353570;

static bool spcon(const Call& call) {
  return call.rp == call.tp && call.eg.GetFirst().GetLevel() == 3;
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19353570
