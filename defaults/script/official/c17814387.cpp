// Target a face-up monster: it gains 500 ATK until the end of the turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c17814387 {

// Targets one face-up monster on either side of the field, then at resolution hands it to a shared
// helper that applies a 500 ATK increase.
constexpr Passcode id = 17814387;

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // The target is looked up again at resolution; if none comes back, the effect ends without
  // changing anything.
  if (tc) statistic_changes::Change(call, tc, EFFECT_UPDATE_ATTACK, 500);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17814387
