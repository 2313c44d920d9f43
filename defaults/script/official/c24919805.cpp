// Once per turn, in Main Phase 1: the opponent takes 500 damage, and you have no Battle Phase this
// turn. In the End Phase of the turn in which this card was sent to the Graveyard, once per turn by
// name: add a Level 10 EARTH Machine from the Deck to the hand.
#include "card_script.h"

namespace c24919805 {

constexpr Passcode id = 24919805;

static bool damcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPhase(PHASE_MAIN1);
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
  return true;
}

static bool thfilter(Card c) {
  return c.IsLevel(10) && c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_EARTH);
}

static void prepare_search(const Call& call) {
  OptionalTrigger(call.Handler(), LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(damcost)
      .Does(action::DamageOpponent(500))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(prepare_search)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24919805
