// Gemini. Once summoned a second time: once per turn, you can inflict 1000 damage on the opponent.
#include "card_script.h"

namespace c20438745 {

constexpr Passcode id = 20438745;

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(Gemini::EffectStatusCondition)
      .Does(action::DamageOpponent(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20438745
