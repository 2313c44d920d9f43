// When this card is sent to the Graveyard while there is a Laval card in your Graveyard other than
// one of this name: you can send 1 Laval monster from your Deck to the Graveyard.
#include "families/laval.h"

namespace c2407147 {

constexpr Passcode id = 2407147;

static bool condition(const Call& call) { return laval::HasOtherInGrave(call.tp, id); }

static bool sent(Card c) { return laval::Is(c) && c.IsMonster(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, sent), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c2407147
