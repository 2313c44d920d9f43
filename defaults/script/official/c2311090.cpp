// If you control a Level 2 or Link 2 monster, you can Special Summon this card from your hand. You
// can only Special Summon this card this way once per turn. When your opponent activates a
// Spell/Trap Card or effect (Quick Effect): you can Tribute 1 other Level 2, Rank 2 or Link 2
// monster; negate that effect, then, if you Tributed a monster without a Level, you can destroy
// that card. You can only use this effect of this card's name once per turn.
#include "families/spright.h"

namespace c2311090 {

constexpr Passcode id = 2311090;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsSpellTrapEffect() &&
         Duel::IsChainDisablable(call.ev);
}

static TributeOptions tributed(const Call& call) {
  return {.filter = spright::IsRated2, .except = call.Handler()};
}

static bool negcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributed(call));
  Card monster = Duel::SelectReleaseGroupCost(call.tp, tributed(call)).GetFirst();
  call.e.SetLabel(monster.GetLevel());
  Duel::Release(monster, REASON_COST);
  return true;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return !call.re.GetHandler().IsDisabled();
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateEffect(call.ev) || !call.re.GetHandler().IsRelateToEffect(call.re)) return;
  if (call.e.GetLabel() != 0 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Duel::BreakEffect();
  Duel::Destroy(call.eg, REASON_EFFECT);
}

static void initial_effect(Card c) {
  spright::AddHandProcedure(c, id,
                            [](Card m) { return spright::IsLevel2(m) || spright::IsLink2(m); });

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2311090
