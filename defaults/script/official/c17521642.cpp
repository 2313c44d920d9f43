// When a face-up monster you control is banished: the ATK of every face-up monster on the field
// becomes 0.
#include "card_script.h"

namespace c17521642 {

constexpr Passcode id = 17521642;

static bool condition(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP);
  });
}

static Query faceup_monsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(faceup_monsters());
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(faceup_monsters())) {
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK_FINAL, 0);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_REMOVE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17521642
