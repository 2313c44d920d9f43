// Target 1 Spellcaster Effect Monster in your Graveyard: add it to your hand. You can activate
// only 1 card of this name per turn.
#include "card_script.h"

namespace c24721709 {

constexpr Passcode id = 24721709;

static bool thfilter(Card c) {
  return c.IsRace(RACE_SPELLCASTER) && c.IsType(TYPE_EFFECT) && c.IsAbleToHand();
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsRace(RACE_SPELLCASTER)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24721709
