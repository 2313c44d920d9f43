// If you control a face-up Utopia monster: destroy the face-up monster your opponent controls with
// the lowest ATK (your choice, if tied), and if you do, inflict damage to your opponent equal to
// the ATK it had on the field.
#include "card_script.h"

namespace c30341772 {

constexpr Passcode id = 30341772;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_UTOPIA);
  }));
}

static Group weakest(Player tp) {
  Group faceup = Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup(); }));
  return faceup.GetMinGroup(&Card::GetAttack).cards;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !weakest(call.tp).empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = weakest(call.tp), .count = 1});
  return true;
}

static void activate(const Call& call) {
  Group lowest = weakest(call.tp);
  if (lowest.empty()) return;
  Card victim = lowest.GetFirst();
  if (lowest.size() > 1) {
    victim = step::SelectOne(call.tp, HINTMSG_DESTROY, lowest);
    Duel::HintSelection(victim);
  }
  int attack = victim.GetAttack();
  if (Duel::Destroy(victim, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), attack, REASON_EFFECT);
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
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c30341772
