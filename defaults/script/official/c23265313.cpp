// Discard 1 card: for the rest of the turn the monsters in your hand, and those added to it, lose 2
// Levels, even after they are summoned.
#include "card_script.h"

namespace c23265313 {

constexpr Passcode id = 23265313;

static void lower_levels(const Call& call, const Group& cards) {
  for (Card card : cards) {
    if (!card.IsControler(call.tp) || !card.IsLevelAbove(1)) continue;
    step::Give(call.Handler(), card, EFFECT_UPDATE_LEVEL, -2,
               RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD);
  }
}

static void activate(const Call& call) {
  lower_levels(call, Duel::GetFieldGroup(call.tp, LOCATION_HAND));
  DuelWatcher(call.Handler(), EVENT_TO_HAND)
      .SetOperation([](const Call& added) { lower_levels(added, added.eg); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::DiscardOther()).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23265313
