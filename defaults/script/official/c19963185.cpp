// While no Advanced Dark is on the field, send this card to the Graveyard. If this face-up card in
// the Monster Zone is destroyed, you can place it face-up in your Spell & Trap Zone as a Continuous
// Spell instead. Advanced Crystal Beast monsters you control can attack directly, but the battle
// damage they inflict that way is halved while your opponent controls a monster.
#include "families/crystal.h"

namespace c19963185 {

constexpr Passcode id = 19963185;

static bool covered(Effect, Card c) { return crystal::IsAdvancedBeast(c); }

static bool halfcon(Effect e) {
  Card attacker = Duel::GetAttacker();
  return attacker && !Duel::GetAttackTarget() &&
         attacker.GetEffectCount(EFFECT_DIRECT_ATTACK) > 0 &&
         Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_NONE, LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  Duel::EnableGlobalFlag(GLOBALFLAG_SELF_TOGRAVE);
  crystal::AddNeedsAdvancedDark(c);
  crystal::AddPlacementInsteadOfGrave(c);

  FieldEffect(c, LOCATION_MZONE, EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(covered)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(halfcon)
      .SetTarget(covered)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, HALF_DAMAGE))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ADVANCED_DARK},
          .listed_series = {SET_ADVANCED_CRYSTAL_BEAST}};
}

}  // namespace c19963185
