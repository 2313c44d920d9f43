// Gemini. Once summoned a second time: it inflicts piercing battle damage.
#include "card_script.h"

namespace c26254876 {

constexpr Passcode id = 26254876;

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  SingleEffect(c, EFFECT_PIERCE).SetCondition(Gemini::EffectStatusCondition).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26254876
