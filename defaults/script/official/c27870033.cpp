// When a Defense Position monster is destroyed by battle and sent to the Graveyard: inflict 500
// damage to your opponent.
#include "card_script.h"

namespace c27870033 {

constexpr Passcode id = 27870033;

static bool cfilter(Card c) {
  return c.IsPreviousPosition(POS_DEFENSE) && c.IsLocation(LOCATION_GRAVE) &&
         c.IsReason(REASON_BATTLE) && c.IsMonster();
}

static bool condition(const Call& call) { return call.eg.IsExists(cfilter); }

static bool target(const Call& call) {
  if (call.IsProbe()) return static_cast<bool>(step::FaceupSelf(call));
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::DamageTargetPlayer)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27870033
