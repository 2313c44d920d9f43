// When this Attack Position card is targeted for an attack: you can change it to Defense Position.
#include "card_script.h"

namespace c24291651 {

constexpr Passcode id = 24291651;

static bool condition(const Call& call) { return call.Handler().IsAttackPos(); }

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24291651
