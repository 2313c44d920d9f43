// 3 Level 1 monsters. Cannot be destroyed by battle. At the end of the Damage Step, if this card
// battled an opponent's monster: you can detach 1 material from this card; the ATK of each face-up
// Numeron monster you control becomes double its current ATK until the end of this turn.
#include "card_script.h"

namespace c15232745 {

constexpr Passcode id = 15232745;

static bool is_numeron(Card c) { return c.IsFaceup() && c.IsSetCard(SET_NUMERON); }

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsStatus(STATUS_OPPO_BATTLE) && c.IsRelateToBattle();
}

static bool atktg(const Call& call) {
  return !call.IsProbe() ||
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_numeron));
}

static void atkop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(is_numeron))) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, monster.GetAttack() * 2,
               RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 1, .count = 3});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  OptionalTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetRange(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMERON}, .xyz_number = 1};
}

}  // namespace c15232745
