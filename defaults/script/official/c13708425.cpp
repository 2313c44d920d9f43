// A Synchro Monster Summoned using this card as material gains 300 ATK.
#include "families/resonator.h"

namespace c13708425 {

constexpr Passcode id = 13708425;

static void atkop(const Call& call) {
  Card c = call.Handler();
  step::Give(c, c.GetReasonCard(), EFFECT_UPDATE_ATTACK, 300);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(resonator::UsedForSynchro)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13708425
