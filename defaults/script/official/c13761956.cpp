// You can send this card from your hand to the Graveyard, then target 1 face-up FIRE monster you
// control: it gains 400 ATK.
#include "card_script.h"

namespace c13761956 {

constexpr Passcode id = 13761956;

static bool cost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost();
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool fire(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(fire));
}

static void operation(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 400, RESET_EVENT | RESETS_STANDARD);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13761956
