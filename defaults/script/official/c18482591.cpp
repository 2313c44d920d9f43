// While you control another face-up Ice Barrier monster, neither player can activate Spell Cards
// from the hand, nor Spell Cards that were Set while this effect applied.
#include "families/ice_barrier.h"

namespace c18482591 {

constexpr Passcode id = 18482591;

static bool forbidden(Effect, Effect re, Player) {
  Card card = re.GetHandler();
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsSpellEffect() &&
         (!card.IsLocation(LOCATION_SZONE) || card.GetFlagEffect(id) > 0);
}

static void mark(const Call& call) {
  for (Card card : call.eg) {
    card.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN);
  }
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetCondition(ice_barrier::WithAnother)
      .SetValue(forbidden)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_SSET)
      .SetCondition(ice_barrier::WithAnother)
      .SetOperation(mark)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICE_BARRIER}};
}

}  // namespace c18482591
