// FLIP: you can target up to 3 monsters on the field; return them to the hand.
#include "card_script.h"
#include "families/flip_monsters.h"

namespace c28357177 {

constexpr Passcode id = 28357177;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, monsters, 1, 3);
}

static void initial_effect(Card c) {
  flip_monsters::OptionalFlip(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28357177
