// Once per turn: discard 1 card, then target 1 Dragon in your Graveyard: add it to the hand.
#include "card_script.h"

namespace c20277376 {

// Trades a discard for a Dragon in the Graveyard, which is targeted at activation and moved to the
// hand at resolution.
constexpr Passcode id = 20277376;

static bool thfilter(Card c) { return c.IsRace(RACE_DRAGON) && c.IsAbleToHand(); }

static bool target(const Call& call) {
  Query dragons = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, dragons);
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // The Type is tested again because it can change between targeting and resolution; with no
  // related target, or one that is no longer a Dragon, nothing moves.
  if (tc && tc.IsRace(RACE_DRAGON)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20277376
