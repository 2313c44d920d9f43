// During your opponent's Standby Phase: your opponent sends cards from the top of their Deck to the
// Graveyard, 1 for each card of this card's name in your Graveyard.
#include "card_script.h"

namespace c14255590 {

constexpr Passcode id = 14255590;

static int copies(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(id); }));
}

static bool condition(const Call& call) { return Duel::GetTurnPlayer() == call.Opponent(); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_DECKDES,
                       {.count = copies(call.tp), .player = call.Opponent()});
}

static void operation(const Call& call) {
  Card c = call.Handler();
  if (!c.IsControler(call.tp) || !c.IsRelateToEffect(call.e) || !c.IsFaceup()) return;
  int count = copies(call.tp);
  if (count > 0) Duel::DiscardDeck(call.Opponent(), count, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14255590
