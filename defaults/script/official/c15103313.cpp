// Target 1 monster you control: send it to the Graveyard.
#include "card_script.h"

namespace c15103313 {

// Targets one of the player's own monsters that can be sent to the Graveyard, then sends it there
// on resolution.
constexpr Passcode id = 15103313;

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToGrave);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE, monsters);
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // Control is checked again because the target may have changed sides since activation, in which
  // case it is left alone.
  if (tc && tc.IsControler(call.tp)) Duel::SendtoGrave(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15103313
