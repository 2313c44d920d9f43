// Tokens in Attack Position gain 1000 ATK and cannot be destroyed by battle.
#include "card_script.h"

namespace c14342283 {

// The activation has no operation of its own; two continuous effects working from the Spell & Trap
// Zone do everything, sharing one filter over both fields.
constexpr Passcode id = 14342283;

// A Token turned to Defense Position stops matching, so it loses the ATK and the protection
// together.
static bool filter(Card c) { return c.IsType(TYPE_TOKEN) && c.IsAttackPos(); }

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static void initial_effect(Card c) {
  // The property opens the Damage Step to this activation, and the condition then limits it there.
  Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::Both, filter)
      .SetValue(1000)
      .Register();
  // Here 1 means yes, not an amount as the 1000 above is.
  MonstersEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE, Side::Both, filter)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14342283
