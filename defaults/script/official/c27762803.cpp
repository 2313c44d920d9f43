// Each time a Spell Card is activated and resolves, this card's original ATK and DEF are switched
// (or switched back).
#include "card_script.h"

namespace c27762803 {

constexpr Passcode id = 27762803;

static void toggle(const Call& call) {
  if (!call.re.IsHasType(EFFECT_TYPE_ACTIVATE) || !call.re.IsSpellEffect()) return;
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) {
    c.ResetFlagEffect(id);
  } else {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD_DISABLE, {.reset_count = 0});
  }
}

static bool swapped(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED).SetOperation(toggle).Register();
  SingleEffect(c, EFFECT_SWAP_BASE_AD).WhileIn(LOCATION_MZONE).SetCondition(swapped).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27762803
