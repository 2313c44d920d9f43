// Activate only while you control a face-up Gagaga monster. Target 1 other card on the field:
// destroy it.
#include "families/gagaga.h"

namespace c17494901 {

constexpr Passcode id = 17494901;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(gagaga::IsMonster)));
}

static bool target(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GAGAGA}};
}

}  // namespace c17494901
