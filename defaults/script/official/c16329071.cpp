// Shuffle 5 World Legacy cards with different names from your hand, field, Graveyard and banishment
// into the Deck, except cards with this card's name, then draw 2 cards. You can only activate 1
// card with this name per turn.
#include "card_script.h"

namespace c16329071 {

// Target only checks that the effect could work; no card is chosen at activation. Activate gathers
// the pool again, takes five cards one name at a time, and ties the draw to all five being
// returned.
constexpr Passcode id = 16329071;

static bool returnable(Card c) {
  // The face-up test matters only on the field and in banishment, since cards in the hand or
  // Graveyard pass before it is reached.
  return c.IsSetCard(SET_WORLD_LEGACY) && !c.IsCode(id) &&
         (c.IsLocation(LOCATION_HAND | LOCATION_GRAVE) || c.IsFaceup()) && c.IsAbleToDeck();
}

static constexpr Location kPlaces =
    LOCATION_HAND | LOCATION_GRAVE | LOCATION_ONFIELD | LOCATION_REMOVED;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Group pool = Duel::GetMatchingGroup(Own(call.tp, kPlaces).Where(returnable));
    return Duel::IsPlayerCanDraw(call.tp, 2) && pool.GetClassCount(&Card::GetCode) >= 5;
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, {.count = 5});
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void activate(const Call& call) {
  Group pool =
      Duel::GetMatchingGroup(Own(call.tp, kPlaces).Where(aux::NecroValleyFilter(returnable)));
  // The pool may have shrunk since activation, and fewer than five names would leave the loop
  // without a choice.
  if (pool.GetClassCount(&Card::GetCode) < 5) return;
  Group chosen;
  for (int i = 0; i < 5; ++i) {
    Card card = step::SelectOne(call.tp, HINTMSG_TODECK, pool);
    chosen.Merge(card);
    Passcode name = card.GetCode();
    // Dropping every copy of the picked name keeps the five different: from A, A, B, C, D, E,
    // picking A leaves four names for four picks.
    pool = pool.Filter([name](Card c) { return !c.IsCode(name); });
  }
  // Hand cards must be singled out before the return changes their location.
  Group held = chosen.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); });
  if (!held.empty()) Duel::ConfirmCards(call.Opponent(), held);
  if (step::ReturnToDeck(call.tp, chosen) == 5) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 2, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_WORLD_LEGACY}};
}

}  // namespace c16329071
