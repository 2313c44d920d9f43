// 1 Tuner + 1 or more non-Tuner FIRE monsters
// When this card is Synchro Summoned: send 1 card from your hand to the Graveyard. If this card
// would be destroyed by a card effect, you can banish 1 Laval card from your Graveyard instead.
#include "families/laval.h"

namespace c12986807 {

constexpr Passcode id = 12986807;

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsReason(REASON_EFFECT) && !c.IsReason(REASON_REPLACE) &&
           Duel::IsExistingMatchingCard(laval::Banishable(call.tp));
  }
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) return false;
  Group banished = step::Select(call.tp, HINTMSG_REMOVE, laval::Banishable(call.tp));
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  laval::AddSynchroProcedure(c);
  laval::AddHandToGrave(c, id);
  Watcher(c, EFFECT_DESTROY_REPLACE).WhileIn(LOCATION_MZONE).SetTarget(reptg).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c12986807
