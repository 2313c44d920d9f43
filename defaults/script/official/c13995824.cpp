// 1 Beast Tuner + 1 or more non-Tuners. When the opponent destroys this card that you control: each
// player sends the top 7 cards of their Deck to the Graveyard.
#include "card_script.h"

namespace c13995824 {

constexpr Passcode id = 13995824;

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DECKDES, Amount(PLAYER_ALL, 7));
}

static void operation(const Call& call) {
  Duel::DiscardDeck(call.tp, 7, REASON_EFFECT);
  Duel::DiscardDeck(call.Opponent(), 7, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_BEAST)});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCondition(aux::dogcon)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13995824
