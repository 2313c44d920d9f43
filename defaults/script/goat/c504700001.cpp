// Must first be Special Summoned from your hand by banishing 2 WATER monsters from your Graveyard.
// When it destroys an opponent's monster by battle: your opponent skips their next Draw Phase.
#include "families/goat_victors.h"

namespace c504700001 {

constexpr Passcode id = 504700001;

static void skipop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_SKIP_DP, Side::Opponent)
      .SetReset(RESET_PHASE | PHASE_DRAW | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  goat_victors::BanishPairProcedure(c, ATTRIBUTE_WATER).Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(goat_victors::DestroyedOpposingMonster)
      .SetOperation(skipop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700001
