// If you control a face-up Numerounious monster: destroy all Spells and Traps your opponent
// controls, and if you do, inflict 1000 damage to your opponent.
#include "card_script.h"

namespace c20936251 {

constexpr Passcode id = 20936251;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_NUMEROUNIOUS);
  }));
}

static Query theirs(Player tp) { return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(theirs(call.tp));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(theirs(call.tp))));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 1000));
  return true;
}

static void activate(const Call& call) {
  if (Duel::Destroy(Duel::GetMatchingGroup(theirs(call.tp)), REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), 1000, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMEROUNIOUS}};
}

}  // namespace c20936251
