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

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(call));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13972452
