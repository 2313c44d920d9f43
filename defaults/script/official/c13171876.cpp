// If this card is Normal or Special Summoned: you can send the top 3 cards of your Deck to the
// Graveyard (once per turn by name). At the start of the Battle Phase: you can return this card to
// the hand, and if you do, Special Summon 1 Level 7 Dragonmaid from your hand or Graveyard (once
// per turn by name).
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c13171876 {

constexpr Passcode id = 13171876;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 3);
  return step::Declare(call, CATEGORY_DECKDES, Amount(call.tp, 3));
}

static void operation(const Call& call) { Duel::DiscardDeck(call.tp, 3, REASON_EFFECT); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  dragonmaid::AddExchange(c, id,
                          {.phase = PHASE_BATTLE_START,
                           .level = [](Card b) { return b.IsLevel(7); },
                           .from = LOCATION_HAND | LOCATION_GRAVE});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c13171876
