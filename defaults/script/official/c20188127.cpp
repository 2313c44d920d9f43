// Target 1 Equip Card in your Graveyard: add it to your hand. It cannot activate its effects for
// the rest of this turn.
#include "card_script.h"

namespace c20188127 {

constexpr Passcode id = 20188127;

static bool thfilter(Card c) { return c.IsType(TYPE_EQUIP) && c.IsAbleToHand(); }

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  step::AddToHand(call.tp, tc);
  step::Give(call.Handler(), tc, EFFECT_CANNOT_TRIGGER, {},
             RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20188127
