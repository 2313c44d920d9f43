// When a monster you control declares an attack: it gains 700 ATK, and inflicts piercing battle
// damage, until the end of this turn.
#include "card_script.h"

namespace c30643162 {

constexpr Passcode id = 30643162;

static bool yours(Card attacker, Player tp) { return attacker.IsControler(tp); }

static bool target(const Call& call) {
  Player tp = call.tp;
  return step::TargetAttacker(call, CATEGORY_NONE, [tp](Card c) { return yours(c, tp); });
}

static void activate(const Call& call) {
  Card attacker = step::FaceupTarget(call);
  if (!attacker) return;
  step::Give(call.Handler(), attacker, EFFECT_UPDATE_ATTACK, 700, RESETS_STANDARD_PHASE_END);
  step::Give(call.Handler(), attacker, EFFECT_PIERCE, {}, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30643162
