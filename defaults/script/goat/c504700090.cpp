// Target 1 face-up monster you control: it gains 200 ATK and DEF for each card in your opponent's
// hand until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700090 {

constexpr Passcode id = 504700090;

static void activate(const Call& call) {
  int amount = 200 * Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND);
  if (amount == 0) return;
  goat_statistics::ChangeTarget(call, EFFECT_UPDATE_ATTACK, amount);
  goat_statistics::ChangeTarget(call, EFFECT_UPDATE_DEFENSE, amount);
}

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(goat_statistics::TargetFaceup(Yours(LOCATION_MZONE)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700090
