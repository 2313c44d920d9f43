// If this card is sent to the Graveyard, or banished: you can Special Summon it. You can use each
// of these effects only once per duel, and only one of them per turn.
#include "card_script.h"

namespace c18789533 {

constexpr Passcode id = 18789533;

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetFlagEffect(call.tp, id) == 0;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  return true;
}

static void initial_effect(Card c) {
  Effect sent = OptionalTrigger(c, EVENT_TO_GRAVE)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetProperty(EFFECT_FLAG_DELAY)
                    .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
                    .SetCost(cost)
                    .Does(action::SummonSelf())
                    .Register();
  sent.Clone().SetCode(EVENT_REMOVE).SetCountLimit(1, {id, 1}, EFFECT_COUNT_CODE_DUEL).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18789533
