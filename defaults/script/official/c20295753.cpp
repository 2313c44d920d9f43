// If this card is sent to the Graveyard by a card effect: you can Special Summon it, but banish it
// when it leaves the field. You can only use this effect once per turn.
#include "card_script.h"

namespace c20295753 {

constexpr Passcode id = 20295753;

static bool condition(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20295753
