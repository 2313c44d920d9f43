// Tribute another monster: this card gains 700 ATK until the end of the turn.
#include "card_script.h"

namespace c25109950 {

constexpr Passcode id = 25109950;

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 700, RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCost(Cost::TributeOther(1))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25109950
