// Gemini. Once summoned a second time: its original ATK becomes 2100.
#include "card_script.h"

namespace c21155323 {

constexpr Passcode id = 21155323;

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  SingleEffect(c, EFFECT_SET_BASE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(Gemini::EffectStatusCondition)
      .SetValue(2100)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21155323
