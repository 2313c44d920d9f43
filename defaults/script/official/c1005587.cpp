// When your opponent Special Summons a monster(s) with 2000 or more ATK: negate the effects of 1 of
// them, and if you do, destroy it.
#include "families/trap_hole.h"

namespace c1005587 {

constexpr Passcode id = 1005587;

// Each monster is asked who summoned it, since both players may summon at once, and only once it is
// known to be still on the field: one that has left it since no longer tells.
static Filter eligible(const Call& call) {
  return [opponent = call.Opponent()](Card c) {
    return c.IsNegatableMonster() && c.IsAttackAbove(2000) && c.IsSummonPlayer(opponent);
  };
}

static bool target(const Call& call) {
  Group monsters = call.eg.Filter(eligible(call));
  if (call.IsProbe()) return !monsters.empty();
  for (Card c : monsters) c.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = monsters, .count = 1});
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = monsters, .count = 1});
  return true;
}

static void activate(const Call& call) {
  Effect e = call.e;
  Filter fits = eligible(call);
  Group monsters = call.eg.Filter([e, fits](Card c) { return c.IsRelateToEffect(e) && fits(c); });
  if (monsters.empty()) return;
  Card tc = monsters.GetFirst();
  if (monsters.size() > 1) {
    tc = step::SelectOne(call.tp, HINTMSG_DESTROY, monsters);
    Duel::HintSelection(tc);
  }
  if (!tc.IsCanBeDisabledByEffect(call.e)) return;
  tc.NegateEffects(call.Handler());
  Duel::AdjustInstantly(tc);
  if (tc.IsDisabled()) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_DESTROY)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1005587
