// When this card is changed from Attack Position to Defense Position: shuffle your Deck.
#include "card_script.h"

namespace c28725004 {

constexpr Passcode id = 28725004;

static bool condition(Effect e) {
  Card c = e.GetHandler();
  return c.IsPreviousPosition(POS_ATTACK) && c.IsPosition(POS_DEFENSE);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation([](const Call& call) { Duel::ShuffleDeck(call.tp); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28725004
