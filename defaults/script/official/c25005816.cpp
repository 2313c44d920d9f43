// Target 1 face-up monster you control: it gains 700 ATK until the end of the turn.
#include "families/statistic_changes.h"

namespace c25005816 {

constexpr Passcode id = 25005816;

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call))
    statistic_changes::Change(call, tc, EFFECT_UPDATE_ATTACK, 700);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(statistic_changes::TargetYourFaceupMonster)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25005816
