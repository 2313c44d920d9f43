// When your opponent activates a Spell or Trap Card, while you control a Hecahands monster: negate
// the activation, and if you do, destroy that card; then you can Set it on your field. You can
// only activate 1 card of this name per turn.
#include "families/hecahands.h"

namespace c29792472 {

constexpr Passcode id = 29792472;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && hecahands::IsMonster(c);
         })) &&
         Duel::IsChainNegatable(call.ev);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  Card rc = call.re.GetHandler();
  if (rc.IsRelateToEffect(call.re) && rc.IsDestructable()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
    Duel::SetPossibleOperationInfo(CATEGORY_SET, TheCards(call.eg));
  }
  return true;
}

static void activate(const Call& call) {
  Card rc = call.re.GetHandler();
  if (!Duel::NegateActivation(call.ev) || !rc.IsRelateToEffect(call.re) ||
      Duel::Destroy(rc, REASON_EFFECT) == 0 || rc.IsLocation(LOCATION_HAND | LOCATION_DECK) ||
      !aux::nvfilter(rc) || !rc.IsSSetable() || !rc.IsSpellTrap() ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  Duel::SSet(call.tp, rc);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HECAHANDS}};
}

}  // namespace c29792472
