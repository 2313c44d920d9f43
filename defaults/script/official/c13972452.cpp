// As the cost of activating this card, Tribute 1 WIND Spellcaster monster. Target 1 monster your
// opponent controls: shuffle it into the Deck.
#include "families/majespecter.h"

namespace c13972452 {

constexpr Passcode id = 13972452;

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToDeck);
}

static bool cost(const Call& call) {
  Group targetable = Duel::GetMatchingGroup(
      returned(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  return majespecter::PayWindSpellcaster(call, {}, aux::ReleaseCheckTarget(targetable));
}

static void initial_effect(Card c) {
  Activation(c).SetCost(cost).Does(action::ShuffleTargetIntoDeck(returned)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13972452
