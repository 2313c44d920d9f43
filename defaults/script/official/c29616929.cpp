// When a monster your opponent Special Summoned this turn activates its effect on the field: negate
// the effect, and if you do, destroy that monster.
#include "families/trap_hole.h"

namespace c29616929 {

constexpr Passcode id = 29616929;

static bool condition(const Call& call) {
  return Chain::IsTriggeringControler(call.ev, call.Opponent()) &&
         Chain::IsTriggeringStatus(call.ev, STATUS_SPSUMMON_TURN) &&
         Chain::IsTriggeringLocation(call.ev, LOCATION_MZONE) && Duel::IsChainDisablable(call.ev);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateEffectAndDestroy())
      .SetCondition(condition)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29616929
