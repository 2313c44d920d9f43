// Cannot be Normal Summoned or Set. Must first be Special Summoned from your hand by banishing 1
// LIGHT monster from your Graveyard. In each of the opponent's End Phases: gain 1000 LP.
#include "card_script.h"

namespace c17257342 {

constexpr Passcode id = 17257342;

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && aux::SpElimFilter(c, {.faceup = true});
}

static bool reccon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_GRAVE, spfilter))).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(reccon)
      .Does(action::Recover(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17257342
