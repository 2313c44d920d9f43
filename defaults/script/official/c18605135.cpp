// Activate only while CARD_UMI is on the field. You take no battle damage. Destroy this card when
// CARD_UMI is not on the field.
#include "card_script.h"

namespace c18605135 {

constexpr Passcode id = 18605135;

static bool condition(Effect) { return Duel::IsEnvironment(CARD_UMI); }

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
      .SetCondition(condition)
      .Register();
  SingleEffect(c, EFFECT_SELF_DESTROY)
      .WhileIn(LOCATION_SZONE)
      .SetCondition(aux::NOT(condition))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c18605135
