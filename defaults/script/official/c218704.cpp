// Cannot be Normal Summoned or Set. Must first be Special Summoned from your hand by banishing 2
// WATER monsters from your Graveyard. When it destroys an opponent's monster by battle: the
// opponent skips their next Draw Phase.
#include "card_script.h"

namespace c218704 {

constexpr Passcode id = 218704;

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WATER) && aux::SpElimFilter(c, {.faceup = true});
}

static void skipop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_SKIP_DP, Side::Opponent)
      .SetReset(RESET_PHASE | PHASE_DRAW | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Price two = price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, spfilter), {.min = 2});
  PaidProcedure(c, LOCATION_HAND, two).Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdocon)
      .SetOperation(skipop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c218704
