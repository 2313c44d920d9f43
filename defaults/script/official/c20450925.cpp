// You can discard this card (quick effect); you take no damage from card effects this turn.
#include "card_script.h"

namespace c20450925 {

constexpr Passcode id = 20450925;

static int no_effect_damage(Effect, Effect, int amount, Reason reason) {
  return (reason & REASON_EFFECT) ? 0 : amount;
}

static void activate(const Call& call) {
  Effect rule = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(no_effect_damage);
  rule.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfDiscard)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20450925
