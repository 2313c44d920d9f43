// Must be Ritual Summoned. When Ritual Summoned: target up to 5 cards in any Graveyards; shuffle
// them into the Deck.
#include "card_script.h"

namespace c11877465 {

// Registers a forced trigger on this card's own Special Summon, which the condition narrows to
// Ritual Summons; the target step picks the cards and the operation fetches them again through the
// effect.
constexpr Passcode id = 11877465;

static bool condition(const Call& call) { return call.Handler().IsRitualSummoned(); }

static bool target(const Call& call) {
  // Tests one proposed card by the same two rules as the query below, so the two must change
  // together.
  if (call.chkc) return call.chkc->IsLocation(LOCATION_GRAVE) && call.chkc->IsAbleToDeck();
  // Passes even when no Graveyard holds a legal target, so the probe never holds back this forced
  // trigger.
  if (call.IsProbe()) return true;
  Group targets =
      step::Target(call.tp, HINTMSG_TODECK, Both(LOCATION_GRAVE).Where(&Card::IsAbleToDeck), 1, 5);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  return true;
}

static void operation(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c11877465
