// Requires 3 Tributes to Normal Summon or Set. Its Normal Summon cannot be negated. When Normal
// Summoned, cards and effects cannot be activated. If this card is Special Summoned, send it to the
// Graveyard during the End Phase. Gains 1000 ATK and DEF for each card in your hand. If a
// monster(s) is summoned to your opponent's field in Attack Position: that monster(s) loses 2000
// ATK, then if its ATK has been reduced to 0 as a result, destroy it.
#include "families/divine_beasts.h"

namespace c10000020 {

constexpr Passcode id = 10000020;

static int adval(Effect e) {
  return 1000 * Duel::GetFieldGroupCount(e.GetHandler().GetControler(), LOCATION_HAND);
}

static bool victim(Card c, Player tp) {
  return c.IsControler(tp.Opponent()) && c.IsPosition(POS_FACEUP_ATTACK);
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool atkcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([&](Card c) { return victim(c, call.tp); }) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  Duel::SetTargetCard(
      step::KeptEventCards(call, call.eg).Filter([&](Card c) { return victim(c, call.tp); }));
  return true;
}

static void atkop(const Call& call) {
  Group monsters = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  if (monsters.empty()) return;
  Group drained;
  for (Card tc : monsters) {
    int before = tc.GetAttack();
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -2000);
    if (before != 0 && tc.GetAttack() == 0) drained.AddCard(tc);
  }
  if (drained.empty()) return;
  Duel::BreakEffect();
  Duel::Destroy(drained, REASON_EFFECT);
}

static void initial_effect(Card c) {
  divine_beasts::AddSummonRules(c, divine_beasts::Nothing);
  divine_beasts::AddEndPhaseReturn(c, id);

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(adval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10000020
