// If this is the only card in your hand: you can Special Summon it. If Special Summoned this way,
// its ATK becomes 2500 until the End Phase of your opponent's next turn. The battle damage your
// opponent would take from battles involving this card is taken by you instead. If you take battle
// damage from a battle involving this card: its ATK becomes 0, and then if you have 2000 or less
// Life Points, its ATK becomes 5000.
#include "families/conditional_self_summons.h"

namespace c10474647 {

constexpr Passcode id = 10474647;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) == 1;
}

static void setatk(Card c, int atk, ResetFlags reset, int count = 1) {
  SingleEffect(c, EFFECT_SET_ATTACK_FINAL).SetValue(atk).SetReset(reset, count).Register();
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.GetAttack() == 2500) return;
  setatk(c, 2500, RESETS_STANDARD_DISABLE_PHASE_END, Duel::IsTurnPlayer(call.tp) ? 2 : 1);
}

static bool refcon(Effect e) {
  Card c = e.GetHandler();
  Card opposing = c.GetBattleTarget();
  return c.IsRelateToBattle() && opposing && opposing.IsControler(c.GetControler().Opponent());
}

static bool damcon(const Call& call) {
  return call.ep == call.tp && call.Handler().IsRelateToBattle();
}

static void damop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.GetAttack() == 0) return;
  setatk(c, 0, RESET_EVENT | RESETS_STANDARD_DISABLE);
  if (Duel::GetLP(call.tp) > 2000) return;
  Duel::BreakEffect();
  setatk(c, 5000, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, spcon, {.type = kOwnEffectSummon})
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(aux::SummonedByOwnEffect)
      .SetOperation(atkop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_REFLECT_BATTLE_DAMAGE, Side::Opponent)
      .SetCondition(refcon)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(damcon)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10474647
