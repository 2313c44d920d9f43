// Target a face-up monster: its DEF becomes 0 until the end of the turn.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c18190572 {

// One targeted activation: target offers face-up monsters on both sides, and activate fetches the
// chosen one again before changing its DEF.
constexpr Passcode id = 18190572;

// The bound includes 0, so a monster already at 0 DEF can still be targeted.
static bool filter(Card c) { return c.IsFaceup() && c.IsDefenseAbove(0); }

static bool target(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(filter);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // The value is set, not subtracted: 2000 DEF becomes 0.
  if (tc) statistic_changes::Change(call, tc, EFFECT_SET_DEFENSE_FINAL, 0);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_DEFCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18190572
