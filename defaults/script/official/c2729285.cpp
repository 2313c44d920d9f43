// Once per turn by name, if this card is sent to the Graveyard as Fusion material: you can target 1
// Polymerization in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c2729285 {

constexpr Passcode id = 2729285;

static bool condition(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_FUSION;
}

static bool target(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode(CARD_POLYMERIZATION) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, spells);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c2729285
