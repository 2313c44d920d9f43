// Tribute this card, then target 1 monster that was sent to your Graveyard by battle this turn;
// place it on the bottom of the Deck.
#include "card_script.h"

namespace c28358902 {

constexpr Passcode id = 28358902;

static bool tdfilter(Card c) {
  return c.IsMonster() && c.GetTurnID() == Duel::GetTurnCount() && c.IsReason(REASON_BATTLE);
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetCost(Cost::SelfTribute)
      .Does(action::ShuffleTargetIntoDeck(Yours(LOCATION_GRAVE, tdfilter)))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28358902
