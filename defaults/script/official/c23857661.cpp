// You can banish this card from your Graveyard and discard 1 BUJIN monster; for the rest of this
// turn, you take no damage.
#include "families/bujin.h"

namespace c23857661 {

constexpr Passcode id = 23857661;

static bool discardable(Card c) { return bujin::IsMonster(c) && c.IsAbleToGraveAsCost(); }

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return aux::bfgcost(call) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable));
  }
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_COST);
  return true;
}

static void operation(const Call& call) {
  Effect none = step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(0);
  none.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c23857661
