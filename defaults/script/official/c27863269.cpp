// The equipped monster cannot be destroyed by battle while it attacks. At the end of the Damage
// Step, if it attacked a monster: that monster loses ATK equal to the equipped monster's, until the
// end of the turn.
#include "card_script.h"

namespace c27863269 {

constexpr Passcode id = 27863269;

static bool is_attacking(Effect e) {
  Card ec = e.GetHandler().GetEquipTarget();
  return ec && ec == Duel::GetAttacker();
}

static Card surviving_target() {
  Card attacked = Duel::GetAttackTarget();
  return attacked && attacked.IsRelateToBattle() && attacked.IsFaceup() ? attacked : Card();
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card attacked = surviving_target();
  if (!c || !attacked || !c.GetEquipTarget()) return;
  step::Give(c, attacked, EFFECT_UPDATE_ATTACK, -c.GetEquipTarget().GetAttack(),
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);
  EquipEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetCondition(is_attacking).SetValue(1).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition([](Effect e) { return surviving_target() && is_attacking(e); })
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27863269
