// If this card is destroyed by battle and sent to the Graveyard: at the end of this Battle Phase,
// place 1 monster from your Deck on top of your Deck.
#include "card_script.h"

namespace c17559367 {

constexpr Passcode id = 17559367;

static void stackop(const Call& call) {
  step::PlaceOnTop(call.tp, aux::Stringid(id, 1),
                   Own(call.tp, LOCATION_DECK).Where(&Card::IsMonster));
}

static void regop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_GRAVE) || !c.IsReason(REASON_BATTLE)) return;
  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE)
      .SetOperation(stackop)
      .Register();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DESTROYED).SetOperation(regop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17559367
