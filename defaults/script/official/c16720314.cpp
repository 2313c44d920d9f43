// Activate only while you control no monsters and your opponent controls a monster whose ATK is
// higher than its original ATK: draw 2 cards. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c16720314 {

constexpr Passcode id = 16720314;

static bool strengthened(Card c) { return c.IsFaceup() && c.GetAttack() > c.GetBaseAttack(); }

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(strengthened));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .Does(action::Draw(2))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16720314
