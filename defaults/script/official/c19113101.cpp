// During your opponent's turn: you can banish this card from your Graveyard; for the rest of this
// turn, you take no damage from card effects.
#include "card_script.h"

namespace c19113101 {

constexpr Passcode id = 19113101;

static bool condition(const Call& call) { return !Duel::IsTurnPlayer(call.tp); }

static int no_effect_damage(Effect, Effect, int amount, Reason r) {
  return (r & REASON_EFFECT) ? 0 : amount;
}

static void operation(const Call& call) {
  Effect rule = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(no_effect_damage);
  rule.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(Cost::SelfBanish)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19113101
