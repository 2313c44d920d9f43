// When you take battle damage: Special Summon this card from the hand; it gains that much ATK. Once
// per turn, at damage calculation, if another Defense Position monster of yours is attacked: until
// the end of the Damage Step it has this card's DEF and cannot be destroyed by battle.
#include "families/battle_summons.h"

namespace c2414168 {

constexpr Passcode id = 2414168;

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummonStep(c, call.tp)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, call.ev, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
  Duel::SpecialSummonComplete();
}

static bool defcon(const Call& call) {
  Card defender = Duel::GetAttacker().GetBattleTarget();
  call.e.SetLabelObject(defender);
  return aux::OpponentAttacks(call) && defender && defender.IsDefensePos() &&
         defender.IsControler(call.tp) && defender != call.Handler();
}

static void defop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card defender = call.e.GetLabelObject<Card>();
  if (!c || !defender || !defender.IsRelateToBattle() || !defender.IsFaceup()) return;
  step::Give(c, defender, EFFECT_SET_DEFENSE_FINAL, c.GetDefense(), RESET_PHASE | PHASE_DAMAGE);
  step::Give(c, defender, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESET_PHASE | PHASE_DAMAGE);
}

static void initial_effect(Card c) {
  battle_summons::SummonFromHand(c, id, EVENT_BATTLE_DAMAGE)
      .SetCondition([](const Call& call) { return call.ep == call.tp; })
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DEFCHANGE)
      .SetCountLimit(1)
      .SetCondition(defcon)
      .SetOperation(defop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2414168
