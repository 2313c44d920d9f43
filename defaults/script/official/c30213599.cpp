// You can Tribute 1 other face-up Gravekeepers monster, then target 1 card your opponent controls;
// destroy it.
#include "families/gravekeepers.h"

namespace c30213599 {

// Registers one ignition effect for the Monster Zone. Its cost and its targeting share the query
// destroyable, so a Tribute is judged against the cards the effect can go on to target.
constexpr Passcode id = 30213599;

static Query destroyable(const Call& call) { return Opposing(call.tp, LOCATION_ONFIELD); }

static bool descost(const Call& call) {
  Group targetable = Duel::GetMatchingGroup(
      destroyable(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  // The check receives the targetable group so that paying doesn't use up the last legal target;
  // the except field stops this card from paying for itself.
  return aux::PayWithTributes(call, {.filter = aux::FaceupFilter(gravekeepers::Is),
                                     .check = aux::ReleaseCheckTarget(targetable),
                                     .except = call.Handler()});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(destroyable))
      .SetCost(descost)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAVEKEEPERS}};
}

}  // namespace c30213599
