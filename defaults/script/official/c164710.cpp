// For the rest of the turn, the monsters in both hands lose 1 Level, even after they are put on the
// field. You can banish this card from your Graveyard to do the same.
#include "card_script.h"

namespace c164710 {

constexpr Passcode id = 164710;

static void lower_levels(Card source, const Group& cards) {
  for (Card card : cards) {
    if (!card.IsLevelAbove(1)) continue;
    step::Give(source, card, EFFECT_UPDATE_LEVEL, -1, RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD);
  }
}

static void operation(const Call& call) {
  lower_levels(call.Handler(), Duel::GetMatchingGroup(Both(LOCATION_HAND)));
  DuelWatcher(call.Handler(), EVENT_TO_HAND)
      .SetOperation([](const Call& added) { lower_levels(added.Handler(), added.eg); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetOperation(operation)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCost(Cost::SelfBanish)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c164710
