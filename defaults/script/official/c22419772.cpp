// Tribute this card, then target 1 Spell that the opponent sent to your Graveyard this turn; place
// it on the bottom of the Deck.
#include "card_script.h"

namespace c22419772 {

constexpr Passcode id = 22419772;

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([opponent = call.Opponent()](Card c) {
    return c.IsSpell() && c.GetTurnID() == Duel::GetTurnCount() && c.IsReasonPlayer(opponent);
  });
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfTribute)
      .Does(action::ShuffleTargetIntoDeck(targets))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22419772
