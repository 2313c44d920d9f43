// During the Damage Step, this card gains 200 ATK while it battles a LIGHT monster.
#include "card_script.h"

namespace c25771826 {

constexpr Passcode id = 25771826;

static bool atkcon(Effect e) {
  Phase phase = Duel::GetCurrentPhase();
  if (phase != PHASE_DAMAGE && phase != PHASE_DAMAGE_CAL) return false;
  Card c = e.GetHandler();
  Card attacker = Duel::GetAttacker(), target = Duel::GetAttackTarget();
  // The battle's records still name a monster that has left it, this card included; neither battles
  // any more, even where it came back.
  if (!c.IsRelateToBattle()) return false;
  if (attacker == c) {
    return target && target.IsRelateToBattle() && target.IsFaceup() &&
           target.IsAttribute(ATTRIBUTE_LIGHT);
  }
  return target == c && attacker.IsRelateToBattle() && attacker.IsAttribute(ATTRIBUTE_LIGHT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(atkcon).SetValue(200).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25771826
