// During your Battle Phase, monsters you control gain 200 ATK.
#include "card_script.h"

namespace c10012614 {

constexpr Passcode id = 10012614;

static bool atkcon(Effect e) {
  return Duel::IsTurnPlayer(e.GetHandlerPlayer()) && Duel::IsBattlePhase();
}

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::You)
      .SetCondition(atkcon)
      .SetValue(200)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10012614
