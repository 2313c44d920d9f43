// Once this card has been flipped face-up, it cannot be destroyed by battle, and you gain 500 Life
// Points during each End Phase, while it stays face-up on the field.
#include "card_script.h"

namespace c21452275 {

constexpr Passcode id = 21452275;

static void mark(Effect e) { e.GetHandler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD); }

static bool flipped(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  Watcher(c, EVENT_FLIP).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(mark).Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).SetCondition(flipped).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .Does(action::Recover(500))
      .SetCountLimit(1)
      .SetCondition(flipped)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21452275
